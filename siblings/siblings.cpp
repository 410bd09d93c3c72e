/*
 * Each reader runs one select through sql::fetchAll, built from its row layout's selectRows text
 * plus a fixed ORDER BY, so the host always gets rows in the same order. The per-slab readers pass
 * their keys as bound parameters. The OfModel readers run the same selects once for the whole
 * model and turn the rows into records. Those that need a key column the layout lacks pair each
 * record with it through keyedRecords.
 */
#include "siblings/siblings.hpp"

#include "core/sql.hpp"

namespace kormand::siblings {

namespace {

// The names of the fold properties of a slab.
constexpr const char* kFoldProps = "Name IN ('FoldedSlab_nPt', 'FoldedSlab_PosWid')";

}  // namespace

bool IsConcrete(py::handle conn) {
    py::list rows = sql::fetchAll(conn, "SELECT MatKind FROM tblProject ORDER BY ID LIMIT 1");
    // An empty project table counts as concrete.
    if (py::len(rows) == 0) return true;
    // Only the first column of the first row is read; a NULL MatKind, or any value other than 1
    // (say 2), gives false.
    py::object mat = py::reinterpret_borrow<py::tuple>(rows[0])[0];
    return !mat.is_none() && mat.equal(py::int_(1));
}

py::set getExcludeIds(py::handle conn) {
    py::set ids;
    // Each row's first column goes into a set, so an ID listed twice is kept once.
    for (py::handle row : sql::fetchAll(conn, "SELECT ID FROM tblNoIFC")) ids.add(py::reinterpret_borrow<py::tuple>(row)[0]);
    return ids;
}

py::list getSlabFoldProps(py::handle conn, py::handle slabID) {
    // slabID is bound as a parameter; the fold-property filter is fixed text joined after the slab
    // filter.
    return sql::fetchAll(conn, selectRows<SlabPropRow>() + " WHERE SlabID = ? AND " + kFoldProps + " ORDER BY ID",
                         py::make_tuple(slabID));
}

py::list getStdFlrs(py::handle conn) { return sql::fetchAll(conn, selectRows<StdFlrRow>() + " ORDER BY No, ID"); }

py::list getFloors(py::handle conn) { return sql::fetchAll(conn, selectRows<FloorRow>() + " ORDER BY f.No, f.ID"); }

py::list getSubBeams(py::handle conn) {
    return sql::fetchAll(conn, selectRows<SubBeamRow>() + " ORDER BY b.StdFlrID, b.ID");
}

py::list getColumns(py::handle conn) {
    return sql::fetchAll(conn, selectRows<ColumnRow>() + " ORDER BY c.StdFlrID, c.ID");
}

py::list getBraces(py::handle conn) {
    return sql::fetchAll(conn, selectRows<BraceRow>() + " ORDER BY b.StdFlrID, b.ID");
}

py::list getSlabs(py::handle conn) { return sql::fetchAll(conn, selectRows<SlabRow>() + " ORDER BY StdFlrID, ID"); }

py::list getCantiSlabs(py::handle conn) {
    return sql::fetchAll(conn, selectRows<CantiSlabRow>() + " ORDER BY c.StdFlrID, c.ID");
}

py::list getSlabHoles(py::handle conn, py::handle stdFlrID, py::handle slabID) {
    return sql::fetchAll(conn, selectRows<SlabHoleRow>() + " WHERE StdFlrID = ? AND SlabID = ? ORDER BY ID",
                         py::make_tuple(stdFlrID, slabID));
}

py::list getAdjacentBeams(py::handle conn, py::handle slabID) {
    return sql::fetchAll(conn, selectRows<AdjBeamRow>() + " WHERE a.SlabID = ? ORDER BY a.rowid",
                         py::make_tuple(slabID));
}

void requireEnds(const CantiSlabRow& cs) {
    // An end counts only when both of its coordinates are present; one alone is as bad as none.
    const bool end1 = !cs.X1.isNull() && !cs.Y1.isNull(), end2 = !cs.X2.isNull() && !cs.Y2.isNull();
    if (end1 && end2) return;
    const Member member = memberOf(cs);
    // Neither joint nor axis: the grid line itself is not there.
    if (!end1 && cs.X2.isNull() && cs.Y2.isNull() && cs.ArcJt.isNull()) missingGridLine(member, cs.GridID);
    // Names end 2 when end 1 is present, otherwise end 1, which is also the end named when both
    // are missing.
    noPlanPoint(member, Num{}, endOfGridLine(end1 ? 2 : 1, cs.GridID));
}

std::vector<Keyed<SlabHoleRow, 1>> getSlabHolesOfModel(py::handle conn) {
    // The select also reads StdFlrID from tblSlabHole, which keyedRecords pairs with each opening
    // record.
    constexpr std::array<KeyColumn, 1> keys{{{"StdFlrID", "tblSlabHole"}}};
    return keyedRecords<SlabHoleRow>(sql::fetchAll(conn, selectRows<SlabHoleRow>(keys) + " ORDER BY ID"), keys);
}

std::vector<AdjBeamRow> getAdjacentBeamsOfModel(py::handle conn) {
    // Ordered by rowid, as getAdjacentBeams orders one slab's rows.
    return records<AdjBeamRow>(sql::fetchAll(conn, selectRows<AdjBeamRow>() + " ORDER BY a.rowid"));
}

std::vector<Keyed<SlabPropRow, 1>> getSlabFoldPropsOfModel(py::handle conn) {
    // SlabID is read as the key, so every slab's fold properties come back in one query.
    constexpr std::array<KeyColumn, 1> keys{{{"SlabID", "tblSlabProp"}}};
    return keyedRecords<SlabPropRow>(
        sql::fetchAll(conn, selectRows<SlabPropRow>(keys) + " WHERE " + kFoldProps + " ORDER BY ID"), keys);
}

}  // namespace kormand::siblings
