/*
 * Builds the export path from the concatenated names cut to 8 characters. For example, "Le Roy"
 * and "Jean" give "Le_RoyJe".
 */
#include "textwin/ExportName.h"

namespace velmora {

std::string ProposedExportName(std::string_view name, std::string_view firstName,
                               std::string_view documentDir, std::string_view documentExt) {
    std::string stem = std::string(name) + std::string(firstName);
    // The cut applies to the joined text, so "Dupont" with "Marie" gives "DupontMa". Each
    // non-ASCII byte of a multibyte character becomes its own "_".
    if (stem.size() > 8) stem.resize(8);
    for (char& c : stem) {
        const bool plain =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!plain) c = '_';
    }
    std::string path(documentDir);
    // A slash is added only when the directory is not empty and lacks one, so an empty directory
    // gives a bare file name.
    if (!path.empty() && path.back() != '/') path += '/';
    return path + stem + "." + std::string(documentExt);
}

}  // namespace velmora
