// Settings files are written by hand; none may crash the reader or lose the line structure.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <velk/log.h>
#include <velk/settings.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const bool quiet = [] {
        velInstallMessageHandler([](VelMsgType, const VelMessageContext &, const std::string &) {});
        return true;
    }();
    (void)quiet;

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const VelSettings settings = VelSettings::fromText(text, "fuzz.ini");
    std::vector<std::string> groups = settings.childGroups();
    groups.emplace_back();
    for (const std::string &name : groups) {
        const auto group = name.empty() ? std::make_shared<VelSettings>(settings) : settings.group(name);
        if (!group)
            std::abort(); // every listed group can be opened
        for (const std::string &key : group->keys()) {
            if (!group->value(key).get<std::string>())
                std::abort(); // every listed key holds a string
        }
    }
    return 0;
}
