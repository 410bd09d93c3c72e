// Module Vandrel: the wall and wall-opening readers and the wall joint topology.
#include <pybind11/pybind11.h>

#include "readers/boundary.hpp"
#include "readers/vandrel.hpp"

namespace py = pybind11;
using namespace kormand;
using namespace kormand::readers;

namespace {

// Each link's partner points into the HostFloor's wall vector, and its py.obj is the row object
// the host passed in. The result therefore hands back the host's own objects, paired with the
// joint id of the end the link is at.
py::list hostWallLinks(const WallRow& wall, const std::vector<vandrel::WallLink>& links) {
    return readers::hostLinks(wall, links, [](const vandrel::WallLink& l) { return l.partner->py.obj; });
}

// A beam link joins one end of the wall to several beams, so the partner becomes a list of the
// host objects of those beams, in the link's order.
py::list hostBeamLinks(const WallRow& wall, const std::vector<vandrel::WallBeamsLink>& links) {
    return readers::hostLinks(wall, links, [](const vandrel::WallBeamsLink& l) {
        py::list beams;
        for (const BeamRow* b : l.beams) beams.append(b->py.obj);
        return beams;
    });
}

}  // namespace

PYBIND11_MODULE(Vandrel, m) {
    py::module_::import("App");
    m.doc() = "Walls of the model database: the wall and wall-opening readers and the wall joint topology.";

    // The walls read from the connection become host objects through objects().
    m.def("getVandrels", [](py::object conn) { return objects(vandrel::getVandrels(conn)); },
          py::arg("conn"));

    m.def(
        "getWallHoles",
        [](py::object conn, py::object stdFlrID, py::object gridID) {
            return objects(vandrel::getWallHoles(conn, stdFlrID, gridID));
        },
        py::arg("conn"), py::arg("stdFlrID"), py::arg("gridID"));

    // The tolerance is pi/8 either side of parallel or opposite. Vectors at 170 degrees to each
    // other count as in line; vectors at 150 degrees do not.
    m.def("isColinear", &vandrel::isColinear, py::arg("v0"), py::arg("v1"));

    m.def(
        "getConnectWalls",
        [](py::object w, py::object f_beams, py::object f_columns, py::object f_walls) {
            const WallRow wall = record<WallRow>(w);
            const HostFloor floor(f_beams, f_columns, f_walls);
            // The links hold pointers into floor's vectors, so they must become host objects while
            // floor is still in scope. Joints are matched by id, so `wall` is found even though it
            // is a separate record from its copy in f_walls.
            return hostWallLinks(wall, vandrel::getConnectWalls(wall, floor.joints));
        },
        py::arg("wall"), py::arg("f_beams"), py::arg("f_columns"), py::arg("f_walls"),
        // The first line is the text the host has always read; the second says it in English.
        "没有梁共节点，共线的要排除\n"
        "The wall met at an angle at each end of `wall`: (joint id, wall row) pairs; walls in line are left out.");

    m.def(
        "getConnectBeams",
        [](py::object w, py::object f_beams, py::object f_columns, py::object f_walls) {
            const WallRow wall = record<WallRow>(w);
            const HostFloor floor(f_beams, f_columns, f_walls);
            // The same order as for getConnectWalls applies here: hostBeamLinks reads the BeamRow
            // pointers before floor is destroyed at the end of the lambda.
            return hostBeamLinks(wall, vandrel::getConnectBeams(wall, floor.joints));
        },
        py::arg("wall"), py::arg("f_beams"), py::arg("f_columns"), py::arg("f_walls"),
        "有共节点且方向与墙垂直的梁，并且无共节点方向相同的墙\n"
        "The beams at an angle to `wall` at each of its ends where no other wall continues it in line: "
        "(joint id, list of beam rows) pairs.");
}
