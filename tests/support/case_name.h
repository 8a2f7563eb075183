#pragma once
// Names each case of a parameterised suite after its table row's `name`, so
// a failure says which row failed.
#include <string>

namespace testsupport {

struct CaseName {
    template <typename TestInfo>
    std::string operator()(const TestInfo& test) const
    {
        return std::string(test.param.name);
    }
};

} // namespace testsupport
