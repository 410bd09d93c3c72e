// Module Kormand: the conversion entry and the command line.
#include <pybind11/pybind11.h>

#include "driver/conversion.hpp"

namespace py = pybind11;

namespace {

// The docstring of Create, passed as its last argument when the module sets it up; it lists length
// units, supported member kinds and features.
const char* const kCreateDoc =
    "长度单位\n"
    "    模型数据库中的长度默认为毫米(mm)\n"
    "\n"
    "支持结构对象\n"
    "    - Beam\n"
    "    - Column\n"
    "    - Wall (Hole)\n"
    "    - Slab (Hole)\n"
    "    - CantiSlab\n"
    "    - Brace\n"
    "    - *SubBeam\n"
    "    - *Stair\n"
    "\n"
    "Feature\n"
    "    - 各类型截面梁、柱、撑\n"
    "    - 变截面梁、柱、撑\n"
    "    - 组合截面梁、柱、撑\n"
    "    - 弧形梁、墙、板(边界)\n"
    "    - 梁、墙裁剪(正交/斜交、山墙)\n"
    "    - 斜面板\n"
    "    - 0厚度板\n"
    "    - 墙、板开洞\n"
    "    - 标准层复制\n";

// kormand input_path output_path: converts one database and prints the time it took.
int main_(py::object argv) {
    // With no argument, the process's sys.argv is used, so item 0 is the program and items 1 and 2
    // are the paths.
    if (argv.is_none()) argv = py::module_::import("sys").attr("argv");
    py::list args(argv);
    // With fewer than two paths, it prints the usage line, naming item 0 or "kormand" for an empty
    // list, and returns 2.
    if (py::len(args) < 3) {
        py::print(py::str("usage: {} input_path output_path").format(py::len(args) ? args[0] : py::str("kormand")));
        return 2;
    }
    const std::string input = py::str(args[1]), output = py::str(args[2]);
    py::module_ os = py::module_::import("os");
    // Prints the input's base name without its extension: "dir/model.db" prints "model".
    py::print(py::tuple(os.attr("path").attr("splitext")(os.attr("path").attr("basename")(input)))[0]);
    py::object clock = py::module_::import("time").attr("time");
    const double start = clock().cast<double>();
    // Passes mt as false, but Create still turns the pool on for a database larger than its size
    // threshold.
    kormand::driver::Create(input, output, false);
    const double elapsed = clock().cast<double>() - start;
    py::print(py::str("总耗时为：%s").attr("__mod__")(elapsed));
    return 0;
}

}  // namespace

PYBIND11_MODULE(Kormand, m) {
    m.doc() = "Converts a structural model database into an IFC file and a JSON floor list.";
    py::module_::import("App");
    m.def("Create", &kormand::driver::Create, py::arg("input"), py::arg("output"), py::arg("mt") = false, kCreateDoc);
    m.def("main", &main_, py::arg("argv") = py::none(),
          "Command line: input_path output_path. Returns the exit status.");
}
