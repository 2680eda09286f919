/*
 * Fills the dialog with a row per command when it is created, then fits the window around them.
 * Rows that the template brings along are used first, and new ones are instantiated for the rest.
 * The rows have to come before the fitting, which reads the layout height that they set. A later
 * change of the dialog's rectangle repeats the fitting alone.
 */
#include "Runtime/Manager/Console/ConsoleDialog.h"

#include "Runtime/Core/ServiceLocator.h"

using namespace Engine;

namespace Zorvane {
namespace {

// Canvas units: shared by the rows, the layout and the window.
constexpr float Width = 600;
constexpr float WindowPadding = 50;

}  // namespace

void ConsoleDialog::Describe(TypeBuilder<ConsoleDialog>& type) {
    type.Base<Dialog<>>()
        .Field("_viewTemplate", &ConsoleDialog::_viewTemplate)
        .Field("_layout", &ConsoleDialog::_layout)
        .Field("_window", &ConsoleDialog::_window)
        .Field("_reservedHeight", &ConsoleDialog::_reservedHeight)
        .Field("_commandViews", &ConsoleDialog::_commandViews)
        .Inject(&ConsoleDialog::_consoleManager)
        .Action("OnClosePressed", &ConsoleDialog::OnClosePressed);
}

void ConsoleDialog::OnClosePressed() {
    if (IsActive()) {
        Hide();
    }
}

void ConsoleDialog::OnCreated() {
    // Comes first because `CreateRows` reads the injected console manager.
    ServiceLocator::Instance().ResolveInjection(*this);
    CreateRows();
    FitWindow();
}

void ConsoleDialog::CreateRows() {
    const auto commands = _consoleManager->Commands();
    const auto rowHeight = static_cast<float>(_consoleManager->DisplayHeight());
    while (_commandViews.size() < commands.size()) {
        _commandViews.emplace_back(Instantiate(*_viewTemplate, &_layout->Owner()));
    }
    for (std::size_t index = 0; index < _commandViews.size(); ++index) {
        ConsoleCommandView& row = *_commandViews[index];
        // With 5 rows in the template and 3 commands, rows 3 and 4 are switched off.
        row.Owner().SetActive(index < commands.size());
        if (index < commands.size()) {
            row.SetCommand(commands[index]);
            row.RequireComponent<RectTransform>().SetSizeDelta({Width, rowHeight});
        }
    }
    _layout->SetSizeDelta({Width, rowHeight * static_cast<float>(commands.size())});
}

void ConsoleDialog::FitWindow() {
    // The window's size is set before its scale applies, hence the division: a height of 1400 with
    // 200 reserved and a scale of 2 leaves room for 600. Five rows of 150 with the padding want
    // 800, so the window stops at 600.
    const float room = (RequireComponent<RectTransform>().Size().y - _reservedHeight) / _window->Owner().LocalScale().y;
    _window->SetSizeDelta({Width, std::min(_layout->SizeDelta().y + WindowPadding, room)});
}

}  // namespace Zorvane
