/*
 * Turns a source location into the arguments of the full Log overload, after cutting the
 * function's signature down to its bare name.
 */
#include "Runtime/Manager/Log/ILogManager.h"

namespace Zorvane {
namespace {

/// "Show" from "Task<> (anonymous namespace)::Menu<int>::Show(int)::(lambda)::operator()() const".
std::string_view MemberName(std::string_view signature) {
    std::size_t start = 0;
    int templateDepth = 0;
    for (std::size_t index = 0; index < signature.size(); ++index) {
        const char sign = signature[index];
        // Inside template arguments the depth is above zero and nothing is examined, so their
        // spaces, colons and parentheses can't split the name.
        templateDepth += (sign == '<') - (sign == '>');
        if (templateDepth > 0) {
            continue;
        }
        // A parenthesis right at `start` opens "(anonymous namespace)" and is passed over. In
        // "void A::B(int)", `start` moves to 5, 7 and 8, and the parenthesis at 9 yields "B".
        if (sign == '(' && index > start) {
            return signature.substr(start, index - start);
        }
        if (std::string_view(" :*&").find(sign) != std::string_view::npos) {
            start = index + 1;
        }
    }
    return signature;
}

}  // namespace

void ILogManager::Log(std::string_view message, const std::source_location& caller) {
    Log(message, MemberName(caller.function_name()), caller.file_name(), static_cast<int>(caller.line()));
}

}  // namespace Zorvane
