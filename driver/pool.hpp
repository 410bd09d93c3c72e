// The member-creation thread pool: maps a task over rows on worker threads and
// keeps the results in row order. The calling thread gives up the interpreter
// lock while it works and waits: tasks are plain computations.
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
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < rows.size();) {
            try {
                results[i] = task(*rows[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        pybind11::gil_scoped_release release;
        // The calling thread is one of the workers. A worker thread that cannot
        // be started leaves its share to the others, so every row is still done
        // and every thread that did start is joined.
        std::vector<std::thread> workers;
        const unsigned n = std::max(1u, std::min<unsigned>(pool_size(), static_cast<unsigned>(rows.size())));
        for (unsigned w = 1; w < n; ++w) {
            try {
                workers.emplace_back(work);
            } catch (...) {
                break;
            }
        }
        work();
        for (auto& t : workers) t.join();
    }
    for (auto& e : errors)
        if (e) std::rethrow_exception(e);
    return results;
}

}  // namespace kormand::driver
