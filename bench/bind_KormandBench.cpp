// Module KormandBench: timings for the benchmarks, of steps too small to see in
// a whole conversion. Built only with the CMake option KORMAND_BENCH and never
// installed. Each function times the libraries' own entry points on rows the
// benchmark made; nothing here is part of a conversion.
#include <pybind11/pybind11.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "core/rows.hpp"
#include "readers/beam.hpp"
#include "readers/joints.hpp"
#include "readers/vandrel.hpp"

namespace py = pybind11;
using namespace kormand;
using namespace kormand::readers;

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The joint topology of one standard floor as the conversion finds it: the
// floor's joint index built once, then the links of every beam, then the walls
// and beams joined at every wall. The rows are read into records first, which
// is not timed (the conversion reads them once for the whole model).
py::dict floorTopology(py::handle f_beams, py::handle f_columns, py::handle f_walls) {
    const std::vector<BeamRow> beams = records<BeamRow>(f_beams);
    const std::vector<ColumnRow> columns = records<ColumnRow>(f_columns);
    const std::vector<WallRow> walls = records<WallRow>(f_walls);
    std::size_t beamLinks = 0, wallLinks = 0, wallBeamLinks = 0;
    Clock::time_point start, indexed, beamsDone, wallsDone;
    {
        py::gil_scoped_release unlocked;
        start = Clock::now();
        const FloorJoints joints(pointers(beams), pointers(columns), pointers(walls));
        indexed = Clock::now();
        for (const BeamRow& b : beams)
            if (const auto links = beam::getConnectBeams(b, joints)) beamLinks += links->size();
        beamsDone = Clock::now();
        for (const WallRow& w : walls) {
            wallLinks += vandrel::getConnectWalls(w, joints).size();
            wallBeamLinks += vandrel::getConnectBeams(w, joints).size();
        }
        wallsDone = Clock::now();
    }
    py::dict out;
    out["index"] = seconds(indexed - start);
    out["beams"] = seconds(beamsDone - indexed);
    out["walls"] = seconds(wallsDone - beamsDone);
    out["beam_links"] = beamLinks;
    out["wall_links"] = wallLinks;
    out["wall_beam_links"] = wallBeamLinks;
    return out;
}

}  // namespace

PYBIND11_MODULE(KormandBench, m) {
    py::module_::import("App");
    m.doc() = "Timings for the benchmarks (not part of the package).";
    m.def("floorTopology", &floorTopology, py::arg("f_beams"), py::arg("f_columns"), py::arg("f_walls"),
          "Seconds to build one standard floor's joint index, to find every beam's links through it and every "
          "wall's, and the links found: a dict with index, beams, walls, beam_links, wall_links, wall_beam_links.");
}
