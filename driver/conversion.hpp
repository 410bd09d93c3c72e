// One conversion of a model database into an IFC file and a JSON floor list.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "readers/beam.hpp"
#include "readers/grid.hpp"
#include "readers/joints.hpp"
#include "readers/rows.hpp"
#include "readers/vandrel.hpp"
#include "readers/wall_holes.hpp"
#include "core/rows.hpp"
#include "core/ifc.hpp"
#include "core/product.hpp"
#include "utils/canti_slab.hpp"

namespace kormand::driver {

namespace py = pybind11;

// Runs a whole conversion; see Conversion.
void Create(const std::string& input, const std::string& output, bool mt);

// The ids of the members marked no-IFC (tblNoIFC.ID, read as ids), compared
// as the host compares numbers, exactly (3 equals 3.0, 2**53 + 1 is not 2**53).
class ExcludedIds {
public:
    ExcludedIds() = default;
    explicit ExcludedIds(py::handle ids) {
        for (py::handle id : ids) {
            const Num n = to_id(id, "tblNoIFC", "ID");
            if (n.isNull()) none_ = true;
            else values_.insert(*n.whole());
        }
    }
    bool contains(const Num& id) const {
        if (id.isNull()) return none_;
        const std::optional<std::int64_t> key = id.whole();
        return key && values_.count(*key) > 0;
    }

private:
    std::unordered_set<std::int64_t> values_;
    bool none_ = false;
};

class Conversion {
public:
    Conversion(std::string input, std::string output, bool mt);
    void run();

private:
    // Set-up: size rule, database, schema, header, shared entities.
    void setUp();
    void openDatabase();
    void createIfcFile(const std::string& schema);
    // Reading: material check, exclusions, floors, the floor list, member lists.
    void readModel();
    void writeFloorList(const std::vector<readers::BeamRow>& allBeams);
    // The standard-floor loop and what it schedules.
    void buildStoreys();
    // The members of standard floor `stdFlr` (its rows, with its storey height).
    ProductList createObjsByStdFlr(const StdFlrRow& stdFlr);
    // The slabs of standard floor `stdFlr`: panels, then their openings.
    void createSlabs(const StdFlrRow& stdFlr, double flrTk, ProductList& objectlists);
    void createItemForObj(Product& obj);
    ProductList cloneObjects(const ProductList& objectlists);
    ProductPtr createNewObj(const Product& origin);
    py::object createFloorObj(const ProductList& objectlists, const FloorRow& floor, const StdFlrRow& stdFlr);
    // Building, site, project, and the written file.
    void spatialStructure();
    void writeIfc();

    template <typename Row>
    std::vector<Row> excludeNoIFC(std::vector<Row> rows, const Num Row::*key) const;

    std::string input_, output_;
    bool mt_;
    py::object conn_;
    std::unique_ptr<IfcFile> ifc_;
    ExcludedIds excluded_;

    std::vector<StdFlrRow> stdFlrs_;
    std::vector<FloorRow> floors_;
    std::vector<readers::BeamRow> beams_;
    std::vector<SubBeamRow> subBeams_;
    std::vector<ColumnRow> columns_;
    std::vector<readers::WallRow> walls_;
    std::vector<SlabRow> slabs_;
    std::vector<CantiSlabRow> cantiSlabs_;
    std::vector<BraceRow> braces_;
    // The slab rows above indexed by their grid lines, once per conversion.
    utils::SlabsByGridLine slabsByGridLine_;
    // Every wall opening of the model by standard floor and grid line, read
    // when the first wall is built.
    std::optional<readers::vandrel::WallHoleIndex> wallHoles_;

    // The slab tables, read on the first slab of the conversion.
    struct SlabTables;
    std::shared_ptr<SlabTables> slabTables_;

    struct Storey {
        py::object entity;
        Num number;
    };
    std::vector<Storey> stories_;
};

}  // namespace kormand::driver
