// Any bytes must read without a fault. What was read, stored again and read
// back, must give the same file: reading and writing agree on the layout.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scenario/ScenarioFile.h"
#include "scenario/TextDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<quil::Scenario> scenario = quil::CreateScenario();
    if (quil::ReadScenarioFromBytes(*scenario, bytes) != quil::kReadDone)
        return 0;
    if (!quil::IsValidUtf8(quil::DecodeText(scenario->acknowledgements)))
        std::abort();
    // A read text may hold what no file can store (a zero byte in an item text).
    std::optional<std::string> written = quil::WriteScenarioToBytes(*scenario);
    if (!written)
        return 0;
    std::unique_ptr<quil::Scenario> again = quil::CreateScenario();
    if (quil::ReadScenarioFromBytes(*again, *written) != quil::kReadDone)
        std::abort();
    if (quil::WriteScenarioToBytes(*again) != written)
        std::abort();
    return 0;
}
