#include "Editor/Gradle/GradleReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Editor/Support/Files.h"
#include "Engine/Core/Parse.h"

using namespace Engine;

namespace Zorvane::Internal {
namespace {

/// Of blocks, and of code within quoted texts. Far more than people write, and far less than would fill the stack.
constexpr std::size_t MaxNesting = 200;

/// What separates words on a line. Trimming takes them from the ends of lines, so none of them may mean anything more.
constexpr std::string_view Blanks = " \t\v\f";

bool IsOneOf(char sign, std::string_view signs) {
    return signs.find(sign) != std::string_view::npos;
}

/// With "\n" for every kind of line end, and without the NULs that may pad its end.
std::string Normalize(std::string_view text) {
    text = Files::WithoutByteOrderMark(text);
    text = text.substr(0, text.find_last_not_of('\0') + 1);
    std::string normal;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!text.substr(index).starts_with("\r\n")) {
            normal += text[index] == '\r' ? '\n' : text[index];
        }
    }
    return normal;
}

class Reader {
public:
    Reader(std::string_view text, std::string_view name) : _text(Normalize(text)), _name(name) {}

    void ReadInto(IGradleNode& root) {
        if (const std::size_t nul = _text.find('\0'); nul != std::string::npos) {
            Fail(nul, "a NUL character");
        }
        if (At("#!")) {
            Fail(0, "a \"#!\" line cannot stay the first line");
        }
        _open.push_back({&root, 0});
        while (_position < _text.size()) {
            ReadNext();
        }
        EndLine();
        if (_open.size() > 1) {
            Fail(_open.back().start, "this block is never closed");
        }
    }

private:
    struct OpenBlock {
        IGradleNode* node;
        std::size_t start;
        int brackets = 0;  ///< Round and square ones that are open in it. Line ends mean nothing between them.
    };

    void ReadNext() {
        if (Skip("\n")) {
            EndLine();
        } else if (IsOneOf(_text[_position], Blanks)) {
            ReadBlank();
        } else if (Skip("//")) {
            ReadLineComment();
        } else if (At("/*")) {
            KeepUpTo(&Reader::SkipBlockComment);
        } else if (At("{")) {
            Open();
        } else if (At("}")) {
            Close();
        } else {
            ReadCode();
        }
    }

    /// Tabs and the rarer blanks vanish, unless they are all that separates two words.
    void ReadBlank() {
        const std::size_t end = std::min(_text.find_first_not_of(Blanks, _position), _text.size());
        const auto spaces = std::count(&_text[_position], &_text[end], ' ');
        _pending.append(std::max<std::size_t>(spaces, 1), ' ');
        _position = end;
    }

    void ReadLineComment() {
        EndLine();
        const std::size_t start = std::exchange(_position, std::min(_text.find('\n', _position), _text.size()));
        Add<GradleCommentNode>(_text.substr(start, _position - start));
    }

    void ReadCode() {
        if (std::exchange(_followsBlock, false) && !CanBeginLineAfterBlock()) {
            Fail(_position, "what follows \"}\" would mean something else on a line of its own");
        }
        if (At("\\\n") && Parse::Trim(Rest().substr(2, Rest().find('\n', 2) - 2)).empty()) {
            Fail(_position, "a line is continued by an empty one");
        }
        _open.back().brackets += IsOneOf(_text[_position], "([") - IsOneOf(_text[_position], ")]");
        KeepUpTo(&Reader::SkipToken);
    }

    bool CanBeginLineAfterBlock() const {
        constexpr std::string_view Starts[] = {";", ".", "?.", "*.", "else", "catch", "finally"};
        return _open.back().brackets > 0 || std::ranges::any_of(Starts, [this](auto start) { return At(start); });
    }

    void Open() {
        std::string head = TakePending();
        if (head.empty()) {
            Fail(_position, "\"{\" has no head on its line");
        }
        if (_open.size() > MaxNesting) {
            Fail(_position, "blocks are nested too deeply");
        }
        _open.push_back({&Add<GradleNode>(std::move(head)), _position});
        _lastSign = _text[_position++];
    }

    void Close() {
        if (_open.size() == 1) {
            Fail(_position, "\"}\" closes no block");
        }
        EndLine();
        _open.pop_back();
        _followsBlock = true;
        _lastSign = _text[_position++];
    }

    void EndLine() {
        _followsBlock = false;
        if (std::string line = TakePending(); !line.empty()) {
            Add<GradleContentNode>(std::move(line));
        }
    }

    /// Adds whatever `skip` passes over to the pending line, as it stands.
    void KeepUpTo(void (Reader::*skip)()) {
        const std::size_t start = _position;
        (this->*skip)();
        _pending.append(_text, start, _position - start);
    }

    void SkipBlockComment() {
        const std::size_t end = _text.find("*/", _position + 2);
        if (end == std::string::npos) {
            Fail(_position, "this comment is never closed");
        }
        _position = end + 2;
    }

    /// One character of code, or a whole quoted text. A slash is a quote where a value is due, and else divides.
    void SkipToken() {
        const std::size_t start = _position;
        const bool isValueDue = IsOneOf(_lastSign, "=~([{,:?!&|+");
        if (isValueDue && Skip("$/")) {
            SkipQuoted("/$", start);
        } else if (isValueDue && Skip("/")) {
            SkipQuoted("/", start);
        } else if (Skip("'''") || Skip(R"(""")") || Skip("'") || Skip("\"")) {
            SkipQuoted(std::string_view(_text).substr(start, _position - start), start);
        } else {
            ++_position;
        }
        _lastSign = IsOneOf(_text[start], Blanks) || _text[start] == '\n' ? _lastSign : _text[_position - 1];
    }

    void SkipQuoted(std::string_view closer, std::size_t start) {
        const bool isOneLine = closer == "'" || closer == "\"";
        while (!Skip(closer)) {
            if (_position >= _text.size() || (isOneLine && At("\n"))) {
                Fail(start, "this quoted text is never closed");
            }
            if (closer.front() != '\'' && Skip("${")) {
                SkipInterpolation(start);
            } else {
                _position += AtEscape(closer) ? 2 : 1;
            }
        }
    }

    bool AtEscape(std::string_view closer) const {
        if (closer == "/$") {
            return At("$$") || At("$/");
        }
        return At(closer == "/" ? "\\/" : "\\");
    }

    /// The code of a "${...}" may hold braces and quoted texts of its own.
    void SkipInterpolation(std::size_t start) {
        if (++_interpolations > MaxNesting) {
            Fail(start, "quoted texts are nested too deeply");
        }
        _lastSign = '{';
        for (int depth = 1; depth > 0 && _position < _text.size(); SkipToken()) {
            depth += At("{") - At("}");
        }
        --_interpolations;
    }

    template <class Node>
    IGradleNode& Add(std::string text) {
        IGradleNode& block = *_open.back().node;
        return GradleNodeExtensions::AppendChildNode(block, std::make_unique<Node>(std::move(text), &block));
    }

    std::string TakePending() { return std::string(Parse::Trim(std::exchange(_pending, {}))); }
    std::string_view Rest() const { return std::string_view(_text).substr(std::min(_position, _text.size())); }
    bool At(std::string_view start) const { return Rest().starts_with(start); }

    bool Skip(std::string_view start) {
        const bool found = At(start);
        _position += found ? start.size() : 0;
        return found;
    }

    [[noreturn]] void Fail(std::size_t position, std::string_view problem) const {
        const auto line = 1 + std::ranges::count(std::string_view(_text).substr(0, position), '\n');
        throw GradleParseError(fmt::format("{}:{}: {}", _name, line, problem));
    }

    std::string _text;
    std::string_view _name;
    std::size_t _position = 0;
    std::vector<OpenBlock> _open;
    std::string _pending;
    char _lastSign = '{';        ///< The latest character of code.
    bool _followsBlock = false;  ///< No code has come since a "}" on this line.
    std::size_t _interpolations = 0;
};

}  // namespace

std::unique_ptr<GradleNode> ReadGradle(std::string_view text, std::string_view name) {
    auto root = std::make_unique<GradleNode>("root", nullptr);
    Reader(text, name).ReadInto(*root);
    return root;
}

}  // namespace Zorvane::Internal
