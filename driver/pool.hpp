// The member-creation thread pool: maps a task over rows on worker threads and
// keeps the results in row order. The calling thread gives up the interpreter
// lock while it waits; tasks take it (through IfcSection) when they create
// entities.
#pragma once

#include <pybind11/pybind11.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace kormand::driver {

// Number of workers of every pool: the machine's hardware threads.
inline unsigned pool_size() {
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : n;
}

// Runs task(row) for every row on a new pool; results come back in row order.
// The first error (in row order) is raised again on the calling thread once
// every worker has finished.
template <typename Result, typename Row, typename Task>
std::vector<Result> parallel_map(const std::vector<const Row*>& rows, Task&& task) {
    std::vector<Result> results(rows.size());
    std::vector<std::exception_ptr> errors(rows.size());
    std::atomic<std::size_t> next{0};
    {
        pybind11::gil_scoped_release release;
        std::vector<std::thread> workers;
        const unsigned n = std::max(1u, std::min<unsigned>(pool_size(), static_cast<unsigned>(rows.size())));
        for (unsigned w = 0; w < n && !rows.empty(); ++w) {
            workers.emplace_back([&] {
                for (std::size_t i; (i = next.fetch_add(1)) < rows.size();) {
                    try {
                        results[i] = task(*rows[i]);
                    } catch (...) {
                        errors[i] = std::current_exception();
                    }
                }
            });
        }
        for (auto& t : workers) t.join();
    }
    for (auto& e : errors)
        if (e) std::rethrow_exception(e);
    return results;
}

}  // namespace kormand::driver
