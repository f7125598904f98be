#pragma once

#include "content/files.h"

namespace tallygrid::content {

// Paints the large pictures. Each is a backdrop scenes/<name>.svg and a list of figures scenes/<name>.txt
// (see PaintScene), whose first line says what it is for: "jigsaw <ID>" makes a jigsaw's picture and the
// atlas of its pieces, "activity <ID>" the picture of a picture activity, and "map <ID>" that of an
// adventure map.
void BuildScenes(const Folders& folders);

}  // namespace tallygrid::content
