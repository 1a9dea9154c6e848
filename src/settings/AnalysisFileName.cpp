/*
 * Removes a trailing ".eng" extension from an analysis file path, whatever its case, and returns
 * the rest of the path as a string.
 */
#include "settings/AnalysisFileName.h"

namespace velmora {

std::string AnalysisBaseName(std::string_view path) {
    constexpr std::string_view kExtension = ".eng";
    // The path must be longer than the extension, so a path of just ".ENG" is returned whole.
    if (path.size() > kExtension.size()) {
        const std::string_view tail = path.substr(path.size() - kExtension.size());
        bool matches = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            const char c =
                tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] + 32) : tail[i];
            matches = matches && c == kExtension[i];
        }
        if (matches) path.remove_suffix(kExtension.size());
    }
    return std::string(path);
}

}  // namespace velmora
