/*
 * Serialises IFC entity creation and makes the IFC GlobalIds. One process-wide recursive mutex is
 * taken by every IfcSection before the interpreter lock. A mutex-guarded version-1 UUID source
 * gives create_guid its distinct hex ids, and create_guid compresses them with ifcopenshell.
 * IfcFile caches create_entity and fetches the schema, owner history, model context and shared
 * entities on first use.
 */
#include "core/ifc.hpp"

#include <pybind11/gil_safe_call_once.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

namespace kormand {

namespace {

// A function-local static, so every IfcSection in the process shares one mutex, and it is built on
// first use.
std::recursive_mutex& ifc_mutex() {
    static std::recursive_mutex m;
    return m;
}

// Version-1 UUID fields: 60-bit timestamp in 100 ns steps since 1582-10-15,
// a 14-bit clock sequence and a random 48-bit node with the multicast bit set
// (the form RFC 4122 gives for a node that is not a network address).
struct Uuid1Source {
    // m guards last only. clockSeq and node are set once in the constructor and only read
    // afterwards.
    std::mutex m;
    std::uint64_t last = 0;
    std::uint16_t clockSeq;
    std::uint64_t node;
    Uuid1Source() {
        std::random_device rd;
        // The 64-bit seed is made from two random_device draws, so different processes get
        // different clock sequences and nodes.
        std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
        clockSeq = static_cast<std::uint16_t>(gen() & 0x3fff);
        node = (gen() & 0xffffffffffffULL) | 0x010000000000ULL;
    }
    std::string next() {
        using namespace std::chrono;
        const std::uint64_t gregorianOffset = 0x01b21dd213814000ULL;
        // The current time is counted in 100 ns steps and the UUID epoch offset is added.
        std::uint64_t ts = static_cast<std::uint64_t>(
                               duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100) +
                           gregorianOffset;
        {
            std::lock_guard<std::mutex> g(m);
            // Two calls in the same 100 ns step, or after the clock steps back, still get distinct
            // stamps: the later one takes last + 1.
            if (ts <= last) ts = last + 1;  // strictly increasing: every UUID distinct
            last = ts;
        }
        const std::uint32_t timeLow = static_cast<std::uint32_t>(ts & 0xffffffffULL);
        const std::uint16_t timeMid = static_cast<std::uint16_t>((ts >> 32) & 0xffff);
        const std::uint16_t timeHi = static_cast<std::uint16_t>(((ts >> 48) & 0x0fff) | 0x1000);
        const std::uint8_t seqHi = static_cast<std::uint8_t>(((clockSeq >> 8) & 0x3f) | 0x80);
        const std::uint8_t seqLow = static_cast<std::uint8_t>(clockSeq & 0xff);
        char hex[33];
        // 8+4+4+2+2+12 gives 32 hex digits. The buffer has 33 bytes so snprintf has room for its
        // terminating null.
        std::snprintf(hex, sizeof hex, "%08x%04x%04x%02x%02x%012llx", timeLow, timeMid, timeHi, seqHi, seqLow,
                      static_cast<unsigned long long>(node));
        return std::string(hex, 32);
    }
};

Uuid1Source& uuid_source() {
    static Uuid1Source s;
    return s;
}

}  // namespace

std::string create_guid() {
    // Making the hex id takes no interpreter lock. Looking up and calling compress below does.
    const std::string hex = uuid_source().next();
    // ifcopenshell.guid.compress, looked up once and kept for the life of the
    // process (never released after the interpreter has gone).
    PYBIND11_CONSTINIT static py::gil_safe_call_once_and_store<py::object> compress;
    // compress is imported on the first call only, and every later call reuses the stored
    // function.
    const py::object& fn = compress
                               .call_once_and_store_result(
                                   [] { return py::module_::import("ifcopenshell.guid").attr("compress"); })
                               .get_stored();
    return fn(hex).cast<std::string>();
}

IfcSection::IfcSection() {
    // If this thread holds the interpreter lock, it releases it while blocking on the IFC lock.
    // Otherwise a holder of the IFC lock that is waiting for the interpreter lock could never get
    // it.
    if (PyGILState_Check()) {
        // Give up the interpreter lock while waiting, so the holder of the
        // IFC-creation lock can get it.
        PyThreadState* ts = PyEval_SaveThread();
        lock_ = std::unique_lock<std::recursive_mutex>(ifc_mutex());
        PyEval_RestoreThread(ts);
    } else {
        lock_ = std::unique_lock<std::recursive_mutex>(ifc_mutex());
    }
    // PyGILState_Ensure also works when the thread already holds the lock, which keeps nested
    // sections on one thread working.
    gil_ = PyGILState_Ensure();
}

// The interpreter lock is released here, in the body. lock_ is destroyed after the body, so the
// IFC lock is released last, the reverse of the order it was taken in.
IfcSection::~IfcSection() { PyGILState_Release(gil_); }

SharedEntities SharedEntities::load() {
    // Needs the interpreter lock, and reads the six attributes the driver left in module config at
    // the time of the call.
    py::module_ config = py::module_::import("config");
    SharedEntities s;
    s.origin = config.attr("origin");
    s.directionX = config.attr("directionX");
    s.directionY = config.attr("directionY");
    s.directionZ = config.attr("directionZ");
    s.placement = config.attr("placement");
    s.dict_profile = config.attr("dict_profile");
    return s;
}

// Looks up create_entity once, so each entity creation skips the attribute lookup.
IfcFile::IfcFile(py::object file) : file_(std::move(file)), create_(file_.attr("create_entity")) {}

const std::string& IfcFile::schema() const {
    // The schema is read on first use and cached in a mutable member. Later calls on the same
    // IfcFile return the stored text.
    if (!schema_) schema_ = file_.attr("schema").cast<std::string>();
    return *schema_;
}

const py::object& IfcFile::ownerHistory() const {
    // A null ownerHistory_ means it has not been looked up yet, so the by_type search runs once
    // per IfcFile.
    if (!ownerHistory_) ownerHistory_ = first("IfcOwnerHistory");
    return ownerHistory_;
}

const py::object& IfcFile::modelContext() const {
    if (!modelContext_) modelContext_ = first("IfcGeometricRepresentationContext");
    return modelContext_;
}

const SharedEntities& IfcFile::shared() const {
    // setShared fills this cache beforehand when the conversion has the entities at hand, so
    // config is then never read.
    if (!shared_) shared_ = SharedEntities::load();
    return *shared_;
}

py::object IfcFile::first(const char* type) const {
    // Returns item 0 in by_type order.
    py::list items = file_.attr("by_type")(type);
    return items[0];
}


py::object IfcFile::point(double x, double y, double z) const {
    return create_("IfcCartesianPoint", py::make_tuple(x, y, z));
}

// coords(x, y) gives a two-item tuple, so this point is 2-D.
py::object IfcFile::point2(double x, double y) const { return create_("IfcCartesianPoint", coords(x, y)); }

py::object IfcFile::direction(double x, double y, double z) const {
    return create_("IfcDirection", py::make_tuple(x, y, z));
}

py::object IfcFile::direction2(double x, double y) const { return create_("IfcDirection", coords(x, y)); }

py::list IfcFile::points2(const std::vector<std::pair<double, double>>& pts) const {
    py::list out;
    // Creates one new point per pair, in order, and never reuses points.
    for (const auto& [x, y] : pts) out.append(point2(x, y));
    return out;
}

}  // namespace kormand
