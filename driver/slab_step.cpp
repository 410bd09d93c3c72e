// The slab step of a standard floor: each slab's panels from its outline,
// adjacent beams and fold properties, then its openings through each panel.
//
// The outline, adjacent-beam, fold-property and opening tables are read once
// per conversion, on the first slab, and looked up by slab; asking the
// database per slab would scan each table once per slab.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

#include "driver/conversion.hpp"
#include "siblings/siblings.hpp"
#include "utils/emit.hpp"
#include "utils/slab.hpp"
#include "utils/slab_hole.hpp"

namespace kormand::driver {

namespace {

// Adds a record to the group of its key, an id as the database compares it,
// exactly (Num::whole: 3 matches 3.0); a record without a key (none) belongs
// to none.
template <class Key, class Row>
void addTo(std::map<Key, std::vector<Row>>& groups, const std::optional<Key>& key, Row& row) {
    if (key) groups[*key].push_back(std::move(row));
}

template <class Row, class Key>
std::vector<const Row*> lookUp(const std::map<Key, std::vector<Row>>& table, const Key& key) {
    const auto found = table.find(key);
    return found == table.end() ? std::vector<const Row*>() : pointers(found->second);
}

}  // namespace

struct Conversion::SlabTables {
    readers::grid::GridLines grids;
    std::map<std::int64_t, std::vector<AdjBeamRow>> adjBeams;
    std::map<std::int64_t, std::vector<SlabPropRow>> props;
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<SlabHoleRow>> holes;

    // Each group in the order of the reader.
    explicit SlabTables(py::handle conn) : grids(conn) {
        for (AdjBeamRow& beam : siblings::getAdjacentBeamsOfModel(conn)) addTo(adjBeams, beam.SlabID.whole(), beam);
        for (auto& prop : siblings::getSlabFoldPropsOfModel(conn)) addTo(props, prop.key[0].whole(), prop.row);
        for (auto& hole : siblings::getSlabHolesOfModel(conn)) {
            const auto floor = hole.key[0].whole(), slab = hole.row.SlabID.whole();
            if (floor && slab) holes[{*floor, *slab}].push_back(std::move(hole.row));
        }
    }
};

void Conversion::createSlabs(const StdFlrRow& stdFlr, double flrTk, ProductList& objectlists) {
    const utils::Schema schema{!ifc_->isIfc2x3()};
    for (const SlabRow& slab : slabs_) {
        if (!same_value(slab.StdFlrID, stdFlr.ID)) continue;
        if (!slabTables_) slabTables_ = std::make_shared<SlabTables>(conn_);
        const SlabTables& t = *slabTables_;

        std::string failed;
        const auto cords = t.grids.cords(slab, failed);
        if (!cords) readers::grid::printGridLineError(failed);
        // A slab without an id matches no row of the other tables.
        const bool hasId = !slab.ID.isNull();
        const std::int64_t id = slab.ID.whole().value_or(0);
        const auto adjBeams = hasId ? lookUp(t.adjBeams, id) : std::vector<const AdjBeamRow*>();
        const auto props = hasId ? lookUp(t.props, id) : std::vector<const SlabPropRow*>();

        const utils::MemberPlan plan = utils::planSlab(slab, stdFlr, flrTk, cords, adjBeams, props, schema);
        const ProductList panels = utils::emit(*ifc_, plan);
        if (panels.empty()) continue;
        objectlists.insert(objectlists.end(), panels.begin(), panels.end());

        if (!hasId || stdFlr.ID.isNull()) continue;
        const auto holes = lookUp(t.holes, std::pair{*stdFlr.ID.whole(), id});
        if (holes.empty()) continue;
        // Every panel gets the slab's openings, each box reaching through that panel.
        for (std::size_t i = 0; i < panels.size(); ++i) {
            const std::optional<utils::PanelExtent> extent = utils::panelExtent(plan.elements[i]);
            if (!extent) throw std::logic_error(plan.elements[i].name + ": a slab panel without an outline");
            const ProductList openings = utils::emit(*ifc_, utils::CreateHolesInSlab(*extent, holes));
            for (const ProductPtr& opening : openings) {
                objectlists.push_back(opening);
                utils::relateOpening(*ifc_, *panels[i], opening);
            }
        }
    }
}

}  // namespace kormand::driver
