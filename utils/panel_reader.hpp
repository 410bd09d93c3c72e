// Reading a slab panel's heights back from its IFC entity, for the host's own
// calls: Utils.CreateHolesInSlab is handed the panel entity, not its plan. The
// conversion never reads entities back; it takes a panel's extent from the
// plan it emitted (panelExtent in utils/slab_hole.hpp).
#pragma once

#include <pybind11/pybind11.h>

#include "utils/slab_hole.hpp"

namespace kormand::utils {

namespace py = pybind11;

// The heights of a panel as its entity holds them: the corners of its extruded
// outlines (a boolean body by the solids that add to it; an arc edge by the
// square about its circle), placed by its own placement. A panel whose heights
// cannot be read so (a body of another kind) gets the storey-base box. Needs
// the interpreter lock.
PanelExtent readPanelExtent(py::handle panel);

}  // namespace kormand::utils
