#pragma once

#include <stdexcept>
#include <string>

namespace velmora {

// Input on the command line that the program cannot use (an impossible date, an unknown place,
// a chart position that does not exist). The message names the option; the program prints it
// on one line and ends with status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace velmora
