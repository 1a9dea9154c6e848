/*
 * Stores one process-wide help handler in a function-local static and forwards each request to it,
 * dropping requests while it is empty.
 */
#include "ui/HelpRequest.h"

#include <utility>

namespace velmora {

namespace {

HelpHandler& Handler() {
    static HelpHandler handler;
    return handler;
}

}  // namespace

void SetHelpHandler(HelpHandler handler) { Handler() = std::move(handler); }

void RequestHelp(int context) {
    if (Handler()) Handler()(context);
}

}  // namespace velmora
