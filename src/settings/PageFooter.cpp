/*
 * Cuts a typed footer to the characters kept; a shorter one is kept whole.
 */
#include "settings/PageFooter.h"

namespace velmora {

std::string FooterOf(std::string_view typed) { return std::string(typed.substr(0, kFooterKept)); }

}  // namespace velmora
