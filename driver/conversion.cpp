#include "driver/conversion.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "core/names.hpp"
#include "core/finite.hpp"
#include "driver/header.hpp"
#include "driver/pool.hpp"
#include "driver/temporary_files.hpp"
#include "sect/sect.hpp"
#include "siblings/siblings.hpp"
#include "utils/assembly.hpp"
#include "utils/beam.hpp"
#include "utils/brace.hpp"
#include "utils/canti_slab.hpp"
#include "utils/column.hpp"
#include "utils/emit.hpp"
#include "utils/sub_beam.hpp"
#include "utils/wall.hpp"
#include "utils/wall_hole.hpp"

namespace kormand::driver {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kPoolThreshold = 20971520;  // databases larger than this use the pool

[[noreturn]] void raise_os_error(PyObject* type, const std::string& message, const std::string& path,
                                 int err = ENOENT) {
    PyErr_SetObject(type, py::make_tuple(err, message, path).ptr());
    throw py::error_already_set();
}

// The floor list beside `output`: its file name followed by ".json", in the same folder.
fs::path floor_list_path(const std::string& output) {
    const fs::path out(output);
    return out.parent_path() / (out.filename().string() + ".json");
}

// A hidden name beside `path` for writing it before it is moved into place.
std::string part_path(const fs::path& path) {
    return (path.parent_path() / ("." + path.filename().string() + "." + create_guid() + ".part")).string();
}

// Writes the file `target` by `write`(path): into a hidden temporary folder of
// the conversion beside it, from which it is moved into place when complete.
// The folder takes whatever the writer leaves (the IFC library's writer makes
// a temporary file of its own) and is removed at the end, also when the write
// fails and when SIGTERM ends the process, so that no partial file is left and
// an earlier file at `target` stays as it was.
template <typename Write>
void writeReplacing(const fs::path& target, Write&& write) {
    const TemporaryFolder part(part_path(target));
    const std::string written = (fs::path(part.path()) / target.filename()).string();
    write(written);
    py::module_::import("os").attr("replace")(written, target.string());
}

// Removes the file at `output` left by an earlier run, if there is one.
void removeEarlierOutput(const std::string& output) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(output, ec))) return;
    if (!fs::remove(output, ec))
        raise_os_error(PyExc_OSError, "cannot remove the earlier IFC file: " + ec.message(), output, ec.value());
}

std::string reprText(py::handle value) { return py::repr(value).cast<std::string>(); }

// A floor as the floor list's errors name it: by its number, or by its ID
// where the number is not an integer.
Member floorMember(const FloorRow& f) {
    return f.No.isInt() ? Member{MemberKind::Floor, f.No} : Member{MemberKind::FloorByID, f.ID};
}

// Why a beam has no sound top at its first end (HDiff1 + the HDiff of its
// first joint) for the floor list: its grid line missing, an offset that is
// not a finite number, or a sum that overflows.
[[noreturn]] void unsoundTop(const readers::BeamRow& b) {
    const std::string name = memberOf(b).name();
    if (b.Jt1ID.isNull()) missingGridLine(memberOf(b), Num{});
    finite(b, &readers::BeamRow::HDiff1);
    finite(b, &readers::BeamRow::ZDiff1);
    notFinite(name, "the top of its first end (HDiff1 + HDiff of joint " + b.Jt1ID.str() + ")",
              reprText(hostValue(b, &readers::BeamRow::HDiff1)) + " + " +
                  reprText(hostValue(b, &readers::BeamRow::ZDiff1)));
}

// The standard floor a member row belongs to (field 0 of every member row).
const Num& floorOf(const readers::BeamRow& r) { return r.FloorId; }
const Num& floorOf(const readers::WallRow& r) { return r.FloorId; }
template <typename Row>
const Num& floorOf(const Row& r) {
    return r.StdFlrID;
}

// The rows of one standard floor, in the order of the whole model's list.
template <typename Row>
std::vector<const Row*> of_floor(const std::vector<Row>& rows, const Num& stdFlrID) {
    std::vector<const Row*> out;
    for (const Row& r : rows)
        if (same_value(floorOf(r), stdFlrID)) out.push_back(&r);
    return out;
}

}  // namespace

void Create(const std::string& input, const std::string& output, bool mt) {
    // Conversions share `config`, so one process runs one at a time: a second
    // caller waits here, without the interpreter lock, until the first returns.
    static std::mutex oneAtATime;
    std::unique_lock<std::mutex> turn(oneAtATime, std::defer_lock);
    {
        py::gil_scoped_release release;
        turn.lock();
    }
    // Until the conversion returns, SIGTERM removes its temporary files.
    const SigtermCleanup cleanup;
    Conversion conversion(input, output, mt);
    conversion.run();
}

Conversion::Conversion(std::string input, std::string output, bool mt)
    : input_(std::move(input)), output_(std::move(output)), mt_(mt) {}

void Conversion::run() {
    try {
        setUp();
        readModel();
        buildStoreys();
        spatialStructure();
        writeIfc();
    } catch (py::error_already_set& e) {
        // Database errors name the database they came from.
        if (e.matches(py::module_::import("sqlite3").attr("Error"))) {
            const std::string message = "model database '" + input_ + "': " + py::str(e.value()).cast<std::string>();
            py::raise_from(e, e.type().ptr(), message.c_str());
            throw py::error_already_set();
        }
        throw;
    }
}

// ---------------------------------------------------------------- set-up

void Conversion::setUp() {
    std::error_code ec;
    if (!fs::exists(input_, ec)) raise_os_error(PyExc_FileNotFoundError, "model database not found", input_);
    if (fs::is_directory(input_, ec))
        raise_os_error(PyExc_IsADirectoryError, "model database is a folder, not a file", input_, EISDIR);

    // The output, before anything is written: its folder exists, it is not a
    // folder itself, and neither it nor its floor list is the model database
    // (also not through a link or another spelling of the path).
    if (output_.empty()) throw py::value_error("the output path is empty");
    const fs::path out(output_);
    const fs::path folder = out.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        raise_os_error(PyExc_FileNotFoundError, "output folder does not exist", folder.string());
    const fs::path floorList = floor_list_path(output_);
    if (fs::is_directory(out, ec))
        raise_os_error(PyExc_IsADirectoryError, "output is a folder, not a file", output_, EISDIR);
    if (fs::is_directory(floorList, ec))
        raise_os_error(PyExc_IsADirectoryError, "the floor list of output '" + output_ + "' is a folder, not a file",
                       floorList.string(), EISDIR);
    if (fs::equivalent(input_, out, ec))
        throw py::value_error("output '" + output_ + "' is the model database '" + input_ +
                              "' itself: input and output must differ");
    if (fs::equivalent(input_, floorList, ec))
        throw py::value_error("the floor list '" + floorList.string() + "' of output '" + output_ +
                              "' would be the model database '" + input_ + "' itself: input and output must differ");

    if (fs::file_size(input_) > kPoolThreshold) mt_ = true;
    if (mt_) py::print("use multithread");

    openDatabase();
    createIfcFile(sect::hasTaperSects(conn_) ? "IFC4" : "IFC2X3");
}

void Conversion::openDatabase() {
    // Read-only, so a wrong path never creates a database file; text decoded
    // as GBK with undecodable bytes dropped.
    py::object path = py::module_::import("pathlib").attr("Path")(input_).attr("absolute")();
    const std::string uri = path.attr("as_uri")().cast<std::string>() + "?mode=ro";
    conn_ = py::module_::import("sqlite3").attr("connect")(uri, py::arg("uri") = true);
    conn_.attr("text_factory") = py::cpp_function([](py::bytes raw) {
        char* data = nullptr;
        Py_ssize_t size = 0;
        PyBytes_AsStringAndSize(raw.ptr(), &data, &size);
        PyObject* text = PyUnicode_Decode(data, size, "gbk", "ignore");
        if (!text) throw py::error_already_set();
        return py::reinterpret_steal<py::str>(text);
    });
}

void Conversion::createIfcFile(const std::string& schema) {
    HeaderValues values;
    values.schema = schema;
    values.fileName = fs::path(output_).filename().string();
    values.timestamp = utc_timestamp();
    values.now = unix_now();
    values.version = KORMAND_VERSION;  // the package's version, from pyproject.toml
    const std::string header = fill_header(values);

    // The filled header goes through a temporary file, which the IFC library
    // parses; the file is removed once read, also when writing or reading it
    // fails or SIGTERM ends the process.
    py::module_ os = py::module_::import("os");
    py::tuple made = py::module_::import("tempfile").attr("mkstemp")(py::arg("suffix") = ".ifc");
    const TemporaryFile temporary(made[1].cast<std::string>());
    try {
        os.attr("write")(made[0], py::bytes(header));
    } catch (...) {
        os.attr("close")(made[0]);
        throw;
    }
    os.attr("close")(made[0]);
    py::object file = py::module_::import("ifcopenshell").attr("open")(temporary.path());
    ifc_ = std::make_unique<IfcFile>(file);

    py::module_ config = py::module_::import("config");
    // The shared entities: the conversion keeps them, and puts them into config for the host's builders.
    SharedEntities shared;
    shared.origin = ifc_->point(0.0, 0.0, 0.0);
    shared.directionX = ifc_->direction(1.0, 0.0, 0.0);
    shared.directionY = ifc_->direction(0.0, 1.0, 0.0);
    shared.directionZ = ifc_->direction(0.0, 0.0, 1.0);
    shared.placement = ifc_->create("IfcAxis2Placement3D", shared.origin, py::none(), py::none());
    shared.dict_profile = py::dict();
    config.attr("origin") = shared.origin;
    config.attr("directionX") = shared.directionX;
    config.attr("directionY") = shared.directionY;
    config.attr("directionZ") = shared.directionZ;
    config.attr("placement") = shared.placement;
    config.attr("dict_profile") = shared.dict_profile;
    ifc_->setShared(std::move(shared));
}

// ---------------------------------------------------------------- reading

template <typename Row>
std::vector<Row> Conversion::excludeNoIFC(std::vector<Row> rows, const Num Row::*key) const {
    std::vector<Row> kept;
    kept.reserve(rows.size());
    for (Row& row : rows)
        if (!excluded_.contains(row.*key)) kept.push_back(std::move(row));
    return kept;
}

void Conversion::readModel() {
    if (!siblings::IsConcrete(conn_)) py::print("工程设置里材料非钢筋混凝土！");
    excluded_ = ExcludedIds(siblings::getExcludeIds(conn_));
    stdFlrs_ = records<StdFlrRow>(siblings::getStdFlrs(conn_));
    floors_ = records<FloorRow>(siblings::getFloors(conn_));

    // The floor list counts every beam, also those marked no-IFC.
    std::vector<readers::BeamRow> allBeams = readers::beam::getBeams(conn_);
    writeFloorList(allBeams);

    beams_ = excludeNoIFC(std::move(allBeams), &readers::BeamRow::BeamID);
    subBeams_ = excludeNoIFC(records<SubBeamRow>(siblings::getSubBeams(conn_)), &SubBeamRow::ID);
    columns_ = excludeNoIFC(records<ColumnRow>(siblings::getColumns(conn_)), &ColumnRow::ID);
    walls_ = excludeNoIFC(readers::vandrel::getVandrels(conn_), &readers::WallRow::WallID);
    slabs_ = excludeNoIFC(records<SlabRow>(siblings::getSlabs(conn_)), &SlabRow::ID);
    // Cantilevers of thickness 0 look up the first slab of their grid line here.
    slabsByGridLine_ = utils::SlabsByGridLine(slabs_);
    cantiSlabs_ = excludeNoIFC(records<CantiSlabRow>(siblings::getCantiSlabs(conn_)), &CantiSlabRow::ID);
    braces_ = excludeNoIFC(records<BraceRow>(siblings::getBraces(conn_)), &BraceRow::ID);
}

void Conversion::writeFloorList(const std::vector<readers::BeamRow>& allBeams) {
    // Every value of the floor list is checked before the file is written, so
    // that it is valid JSON and a value that cannot be written names its floor
    // or its beam; nothing is written then, and an earlier floor list stays.

    // Highest beam top (HDiff1 + ZDiff1) per standard floor, over the beams in
    // order: the first beam whose top is highest. A beam whose top is missing
    // or not a finite number (any of them, the highest or not) makes the figure
    // meaningless: it spoils its standard floor's figure and is named when a
    // floor asks for that figure.
    struct Highest {
        double top = 0.0;
        const readers::BeamRow* beam = nullptr;     // whose top that is; none while it is 0.0
        const readers::BeamRow* spoiled = nullptr;  // the first beam without a sound top
    };
    // Keyed by the standard floor's exact id; a beam without one belongs to no floor.
    std::unordered_map<std::int64_t, Highest> highest;
    for (const readers::BeamRow& b : allBeams) {
        if (b.FloorId.isNull()) continue;  // of no standard floor, so of no floor
        Highest& h = highest[*b.FloorId.whole()];
        if (h.spoiled) continue;
        const double top = b.HDiff1.v + b.ZDiff1.v;  // NaN where either is missing
        if (!std::isfinite(top)) {
            h.spoiled = &b;
        } else if (top > h.top) {
            h.top = top;
            h.beam = &b;
        }
    }

    std::vector<const FloorRow*> order;
    for (const FloorRow& f : floors_) {
        const Member floor = floorMember(f);
        // Elevations and heights go into the floor list and the storeys: each
        // must be a finite number.
        finite(f, &FloorRow::LevelB, floor);
        finite(f, &FloorRow::Height, floor);
        // The name goes into the floor list as it is read; a BLOB (bytes)
        // there is no text. A name that is a number stands for its text.
        if (const py::object name = hostValue(f, &FloorRow::Name); PyBytes_Check(name.ptr()))
            throw py::type_error(floor.name() + ": its name (Name) is not a text: " + reprText(name));
        // The floor number sorts and names the floor's storey: an integer.
        finite(f, &FloorRow::No, floor);
        if (!f.No.isInt())
            throw py::value_error(floor.name() + ": its number (No) is not an integer: " + f.No.repr());
        order.push_back(&f);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const FloorRow* a, const FloorRow* b) { return a->LevelB.v < b->LevelB.v; });

    py::list records;
    for (const FloorRow* f : order) {
        // The values as the floor's row holds them (an int stays an int).
        py::dict rec;
        const py::object name = hostValue(*f, &FloorRow::Name);
        rec["Name"] = name.is_none() || PyUnicode_Check(name.ptr()) ? name : py::str(name);
        rec["No"] = hostValue(*f, &FloorRow::No);
        rec["Elevation"] = hostValue(*f, &FloorRow::LevelB);
        rec["Height"] = hostValue(*f, &FloorRow::Height);
        rec["StdFlrNo"] = hostValue(*f, &FloorRow::StdFlrNo);
        // The figure of the standard floor of the first floor with this
        // standard-floor number: the highest top as the host adds its two
        // offsets (integers stay integers), or 0.0.
        py::object top = py::float_(0.0);
        for (const FloorRow& g : floors_) {
            if (!same_value(g.StdFlrNo, f->StdFlrNo)) continue;
            auto it = g.StdFlrID.isNull() ? highest.end() : highest.find(*g.StdFlrID.whole());
            if (it != highest.end()) {
                if (const readers::BeamRow* b = it->second.spoiled) unsoundTop(*b);
                if (const readers::BeamRow* b = it->second.beam) {
                    top = py::reinterpret_steal<py::object>(
                        PyNumber_Add(hostValue(*b, &readers::BeamRow::HDiff1).ptr(),
                                     hostValue(*b, &readers::BeamRow::ZDiff1).ptr()));
                    if (!top) throw py::error_already_set();
                }
            }
            break;
        }
        rec["Highest"] = top;
        records.append(rec);
    }

    writeReplacing(floor_list_path(output_), [&](const std::string& part) {
        py::object fp = py::module_::import("builtins").attr("open")(part, "w");
        try {
            // The checks above name what cannot be written; refusing NaN and
            // infinity here as well keeps any that passed them out of the file.
            py::module_::import("json").attr("dump")(records, fp, py::arg("allow_nan") = false);
        } catch (...) {
            fp.attr("close")();
            throw;
        }
        fp.attr("close")();
        // The floor list and the IFC file at the output are a pair from one
        // run: an IFC file of an earlier run goes before the new floor list
        // takes the place of that run's, and this run's IFC file, written at
        // the end, takes its place only when the whole conversion succeeds.
        removeEarlierOutput(output_);
    });
}

// ---------------------------------------------------------------- storeys

void Conversion::buildStoreys() {
    for (const StdFlrRow& stdFlr : stdFlrs_) {
        std::vector<const FloorRow*> floors;
        for (const FloorRow& f : floors_)
            if (same_value(f.StdFlrID, stdFlr.ID)) floors.push_back(&f);
        if (floors.empty()) continue;
        // Floors are matched to the storey height, which must be a number: a
        // height that is missing or not finite matches no floor and would
        // leave the standard floor out as if no floor had its height.
        stdFlr.storeyHeight();
        std::vector<const FloorRow*> sameFloors, otherFloors;
        for (const FloorRow* f : floors) (same_value(f->Height, stdFlr.Height) ? sameFloors : otherFloors).push_back(f);
        if (sameFloors.empty()) {
            py::print("标准层" + stdFlr.ID.str() + "与其对应的实际楼层层高均不一致！");
            continue;
        }
        auto byElevation = [](const FloorRow* a, const FloorRow* b) { return a->LevelB.v < b->LevelB.v; };
        std::stable_sort(sameFloors.begin(), sameFloors.end(), byElevation);
        std::stable_sort(otherFloors.begin(), otherFloors.end(), byElevation);

        ProductList objectlists = createObjsByStdFlr(stdFlr);
        if (sameFloors.size() >= 2) {
            for (const ProductPtr& p : objectlists) {
                if (p->isAssembly())
                    for (const ProductPtr& part : p->parts) createItemForObj(*part);
                else
                    createItemForObj(*p);
            }
        }
        stories_.push_back({createFloorObj(objectlists, *sameFloors[0], stdFlr), sameFloors[0]->No});
        for (std::size_t i = 1; i < sameFloors.size(); ++i) {
            ProductList copies = cloneObjects(objectlists);
            stories_.push_back({createFloorObj(copies, *sameFloors[i], stdFlr), sameFloors[i]->No});
        }
        for (const FloorRow* flr : otherFloors) {
            // The standard floor row with this floor's storey height.
            const StdFlrRow stdFlrUpdate = stdFlr.withHeight(flr->Height);
            ProductList rebuilt = createObjsByStdFlr(stdFlrUpdate);
            stories_.push_back({createFloorObj(rebuilt, *flr, stdFlrUpdate), flr->No});
        }
    }
}

ProductList Conversion::createObjsByStdFlr(const StdFlrRow& stdFlr) {
    // Item 1 of the standard floor's parameter text: its default slab thickness.
    const double flrTk = finiteItem(stdFlr, &StdFlrRow::Para, listItems(stdFlr, &StdFlrRow::Para), 1);

    // The rows of this standard floor, in the order of the whole model's lists.
    const auto fBeams = of_floor(beams_, stdFlr.ID);
    const auto fSubBeams = of_floor(subBeams_, stdFlr.ID);
    const auto fColumns = of_floor(columns_, stdFlr.ID);
    const auto fWalls = of_floor(walls_, stdFlr.ID);
    const auto fBraces = of_floor(braces_, stdFlr.ID);
    const auto fCantiSlabs = of_floor(cantiSlabs_, stdFlr.ID);
    // A wall or cantilever slab whose grid line or joint is missing is named
    // in the database's terms before any member of the floor is built.
    for (const readers::WallRow* w : fWalls) readers::vandrel::requireEnds(*w);
    for (const CantiSlabRow* cs : fCantiSlabs) siblings::requireEnds(*cs);

    ProductList objectlists;
    // Runs one member kind's builder over its rows, on a pool when `mt` is on;
    // either way the results join the list in row order.
    // Plans are computed first (in parallel on the pool, without the
    // interpreter lock), then emitted one after another in row order.
    auto add = [&](const utils::MemberPlan& plan) {
        ProductList result = utils::emit(*ifc_, plan);
        objectlists.insert(objectlists.end(), result.begin(), result.end());
    };
    auto build = [&](const auto& rows, auto&& builder) {
        using Row = std::remove_cvref_t<decltype(*rows.front())>;
        if (mt_) {
            for (const utils::MemberPlan& plan : parallel_map<utils::MemberPlan, Row>(rows, builder)) add(plan);
        } else {
            for (const Row* row : rows) add(builder(*row));
        }
    };
    const utils::Schema schema{!ifc_->isIfc2x3()};
    // Beams meet their partners through the floor's joint index, built once.
    const readers::FloorJoints joints(fBeams, fColumns, fWalls);
    build(fBeams, [&](const readers::BeamRow& b) {
        const auto links = readers::beam::getConnectBeams(b, joints);
        return utils::CreateBeam(b, stdFlr,
                                 links ? std::span<const readers::beam::BeamLink>(*links)
                                       : std::span<const readers::beam::BeamLink>(),
                                 schema);
    });
    build(fSubBeams, [&](const SubBeamRow& b) { return utils::CreateSubBeam(b, stdFlr, schema); });
    build(fColumns, [&](const ColumnRow& c) { return utils::CreateColumn(c, stdFlr, schema); });
    build(fCantiSlabs,
          [&](const CantiSlabRow& cs) { return utils::CreateCantiSlab(cs, stdFlr, flrTk, slabsByGridLine_, schema); });
    build(fBraces, [&](const BraceRow& b) { return utils::CreateBrace(b, stdFlr, schema); });

    // Walls, on this thread in row order, each with the walls and beams joined
    // at its ends, then the openings of its grid line, which void it.
    if (!fWalls.empty() && !wallHoles_) wallHoles_ = readers::vandrel::readAllWallHoles(conn_);
    for (const readers::WallRow* w : fWalls) {
        const std::vector<readers::vandrel::WallLink> walls = readers::vandrel::getConnectWalls(*w, joints);
        const std::vector<readers::vandrel::WallBeamsLink> wallBeams = readers::vandrel::getConnectBeams(*w, joints);
        const ProductList wall = utils::emit(*ifc_, utils::CreateWall(*w, stdFlr, walls, wallBeams, schema));
        if (wall.empty()) continue;  // a wall that cannot stand gets no openings
        objectlists.push_back(wall.front());
        const auto holes = wallHoles_->of(stdFlr.ID, w->GridID);
        if (holes.empty()) continue;
        for (const ProductPtr& opening : utils::emit(*ifc_, utils::CreateHolesInWall(*w, holes))) {
            objectlists.push_back(opening);
            utils::relateOpening(*ifc_, *wall.front(), opening);
        }
    }

    createSlabs(stdFlr, flrTk, objectlists);
    return objectlists;
}

void Conversion::createItemForObj(Product& obj) {
    const IfcFile& f = *ifc_;
    py::object map = f.create("IfcRepresentationMap", ifc_->shared().placement, obj.body);
    py::object op = f.create("IfcCartesianTransformationOperator3D", ifc_->shared().directionX, ifc_->shared().directionY,
                             ifc_->shared().origin, 1.0, ifc_->shared().directionZ);
    obj.mappedItem = f.create("IfcMappedItem", map, op);
    py::list items;
    items.append(obj.mappedItem);
    py::object rep = f.create("IfcShapeRepresentation", ifc_->modelContext(), "Body", "MappedRepresentation", items);
    py::list reps;
    reps.append(rep);
    obj.shape.attr("Representations") = reps;
}

ProductPtr Conversion::createNewObj(const Product& origin) {
    const IfcFile& f = *ifc_;
    py::list items;
    items.append(origin.mappedItem);
    py::list reps;
    reps.append(f.create("IfcShapeRepresentation", ifc_->modelContext(), "Body", "MappedRepresentation", items));
    auto copy = std::make_shared<Product>();
    copy->type = origin.type;
    copy->name = clonedName(origin.name);
    copy->placement = origin.placement;
    copy->shape = f.create("IfcProductDefinitionShape", py::none(), py::none(), reps);
    copy->body = reps[0];
    copy->mappedItem = origin.mappedItem;
    copy->entity = f.create(origin.type.c_str(), create_guid(), ifc_->ownerHistory(), copy->name, py::none(), py::none(),
                            py::none(), copy->shape);
    return copy;
}

ProductList Conversion::cloneObjects(const ProductList& objectlists) {
    ProductList result;
    for (const ProductPtr& p : objectlists) {
        if (p->isOpening()) continue;  // openings come with their hosts
        if (p->isAssembly()) {
            ProductList parts;
            for (const ProductPtr& part : p->parts) parts.push_back(createNewObj(*part));
            result.push_back(utils::CreateAssembly(*ifc_, clonedName(p->name), parts));
            continue;
        }
        ProductPtr copy = createNewObj(*p);
        result.push_back(copy);
        for (const ProductPtr& opening : p->openings) {
            ProductPtr openingCopy = createNewObj(*opening);
            utils::relateOpening(*ifc_, *copy, openingCopy);
            result.push_back(openingCopy);
        }
    }
    return result;
}

py::object Conversion::createFloorObj(const ProductList& objectlists, const FloorRow& floor, const StdFlrRow& stdFlr) {
    const IfcFile& f = *ifc_;
    const double elevation = floor.LevelB.v;
    py::object storeyAxes = f.create("IfcAxis2Placement3D", f.point(0.0, 0.0, elevation), py::none(), py::none());
    py::object storeyPlacement = f.create("IfcLocalPlacement", py::none(), storeyAxes);
    const std::string number = floor.No.str();
    const std::string description = floor.Name && !floor.Name->empty() ? *floor.Name : floorDescription(floor.No);
    py::object storey = f.create("IfcBuildingStorey", create_guid(), ifc_->ownerHistory(), number, description, py::none(),
                                 storeyPlacement, py::none(), py::none(), "ELEMENT", elevation);

    // Members are built in storey-relative coordinates: hang each placement under
    // the storey. A builder's own placement, still without a parent, is hung there
    // itself; a copy gets a new one. Either way the element's IfcAxis2Placement3D
    // is kept and no placement is left behind unreferenced.
    auto rehang = [&](Product& p) {
        if (p.freePlacement) {
            p.freePlacement.attr("PlacementRelTo") = storeyPlacement;
            p.freePlacement = py::object();
        } else {
            p.entity.attr("ObjectPlacement") = f.create("IfcLocalPlacement", storeyPlacement, p.placement);
        }
    };
    py::list contained(objectlists.size());
    for (std::size_t i = 0; i < objectlists.size(); ++i) {
        Product& p = *objectlists[i];
        if (p.isAssembly())
            for (const ProductPtr& part : p.parts) rehang(*part);
        else
            rehang(p);
        contained[i] = p.entity;
    }
    // IFC wants at least one related element; an empty floor gets no containment.
    if (!objectlists.empty())
        f.create("IfcRelContainedInSpatialStructure", create_guid(), ifc_->ownerHistory(), "storeyLink", py::none(),
                 contained, storey);

    py::list props;
    props.append(f.create("IfcPropertySingleValue", "StdFlrNo", py::none(),
                          f.create("IfcLabel", stdFlr.No.str()), py::none()));
    props.append(f.create("IfcPropertySingleValue", "FloorNo", py::none(), f.create("IfcLabel", number), py::none()));
    props.append(f.create("IfcPropertySingleValue", "Height", py::none(),
                          f.create("IfcLengthMeasure", floor.Height.v), py::none()));
    py::object pset = f.create("IfcPropertySet", create_guid(), ifc_->ownerHistory(), "Custom", py::none(), props);
    py::list storeys;
    storeys.append(storey);
    f.create("IfcRelDefinesByProperties", create_guid(), ifc_->ownerHistory(), py::none(), py::none(), storeys, pset);
    return storey;
}

// ---------------------------------------------------------------- output

void Conversion::spatialStructure() {
    const IfcFile& f = *ifc_;
    // Storeys by floor number (an integer: the floor list checked every floor's); the sort is stable.
    std::stable_sort(stories_.begin(), stories_.end(),
                     [](const Storey& a, const Storey& b) { return a.number.i < b.number.i; });

    // IFC2X3 requires a composition type on spatial elements; IFC4 leaves it optional.
    const py::object composition = f.isIfc2x3() ? py::object(py::str("ELEMENT")) : py::object(py::none());
    py::object building = f.create("IfcBuilding", create_guid(), ifc_->ownerHistory(), "Building", py::none(), py::none(),
                                   py::none(), py::none(), py::none(), composition);
    if (!stories_.empty()) {
        py::list storeys;
        for (const Storey& s : stories_) storeys.append(s.entity);
        f.create("IfcRelAggregates", create_guid(), ifc_->ownerHistory(), "buildingLinke", py::none(), building, storeys);
    }
    py::object site = f.create("IfcSite", create_guid(), ifc_->ownerHistory(), "Site", py::none(), py::none(), py::none(),
                               py::none(), py::none(), composition);
    py::list buildings;
    buildings.append(building);
    f.create("IfcRelAggregates", create_guid(), ifc_->ownerHistory(), "siteLink", py::none(), site, buildings);
    py::list contexts = f.file().attr("by_type")("IfcGeometricRepresentationContext");
    py::object project = f.create("IfcProject", create_guid(), ifc_->ownerHistory(), "Project", py::none(), py::none(),
                                  py::none(), py::none(), contexts, f.first("IfcUnitAssignment"));
    py::list sites;
    sites.append(site);
    f.create("IfcRelAggregates", create_guid(), ifc_->ownerHistory(), "projectLink", py::none(), project, sites);
}

void Conversion::writeIfc() {
    writeReplacing(fs::path(output_), [&](const std::string& part) { ifc_->file().attr("write")(part); });
}

}  // namespace kormand::driver
