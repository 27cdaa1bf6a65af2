#include "tests/pages/sweeps/swept_pages.h"

namespace sweep {

std::vector<SweptPage> SweptPages() {
    std::vector<SweptPage> pages;
    for (const pagetest::PageStop& stop : pagetest::SavingPages())
        pages.push_back({stop, static_cast<unsigned>(pages.size())});
    return pages;
}

}  // namespace sweep
