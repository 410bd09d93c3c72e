// The sibling readers: the tables of the model database that the driver reads
// besides beams and walls. Each query returns its rows in a fixed order; the
// fields of every row, and what each reader selects for them, are declared once
// in the row's layout (core/rows.hpp, core/rows.cpp).
#pragma once

#include <pybind11/pybind11.h>

#include <unordered_set>
#include <vector>

#include "core/rows.hpp"

namespace kormand::siblings {

namespace py = pybind11;

// Project: true when the project's material (the row with the smallest ID) is
// reinforced concrete (MatKind 1), or when the project table is empty.
bool IsConcrete(py::handle conn);

// Property: the ids of the members marked no-IFC, as Python values (a set).
py::set getExcludeIds(py::handle conn);
// Property: the fold properties of one slab, ordered by ID.
py::list getSlabFoldProps(py::handle conn, py::handle slabID);

// Floor: standard floors and floors, each ordered by number, then ID.
py::list getStdFlrs(py::handle conn);
py::list getFloors(py::handle conn);

// SubBeam, Column, Brace: the members of the whole model.
py::list getSubBeams(py::handle conn);
py::list getColumns(py::handle conn);
py::list getBraces(py::handle conn);

// Slab: slabs and cantilever slabs of the whole model; per slab its openings
// and adjacent beams.
py::list getSlabs(py::handle conn);
py::list getCantiSlabs(py::handle conn);
py::list getSlabHoles(py::handle conn, py::handle stdFlrID, py::handle slabID);
py::list getAdjacentBeams(py::handle conn, py::handle slabID);

// A cantilever slab stands beside its grid line, between its joints: the
// error, naming the cantilever in the database's terms, when its grid line is
// missing or a joint of it has no plan point (core/finite.hpp). Checked
// before its ends are read, by the conversion for every cantilever of a
// standard floor and by the builder the host calls.
void requireEnds(const CantiSlabRow& cs);

// The same rows for every slab of the model at once, as records, for a
// conversion that looks them up by slab instead of asking per slab; in the
// per-slab order, each opening keyed by its standard floor (its slab is its
// own field, as for an adjacent beam) and each fold property by its slab.
std::vector<Keyed<SlabHoleRow, 1>> getSlabHolesOfModel(py::handle conn);
std::vector<AdjBeamRow> getAdjacentBeamsOfModel(py::handle conn);
std::vector<Keyed<SlabPropRow, 1>> getSlabFoldPropsOfModel(py::handle conn);

}  // namespace kormand::siblings
