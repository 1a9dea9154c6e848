#pragma once

#include <QIcon>

namespace velmora {

// Velmora's own icon in every size the program carries, for the windows and the task bar.
QIcon ApplicationIcon();

}  // namespace velmora
