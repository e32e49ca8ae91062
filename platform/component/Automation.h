// The host's side of a dispatch call: members by name, variant arguments, error records.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component/ComPtr.h"
#include "platform/component/Interfaces.h"
#include "platform/component/Variant.h"

namespace platform::component {

// An automation error as a host sees it; number 0 means no error.
struct ErrorRecord {
    std::int32_t number = 0;
    std::string source;
    std::string description;

    bool failed() const { return number != 0; }
};

struct CallResult {
    Variant value;
    ErrorRecord error;

    bool ok() const { return !error.failed(); }
};

// One object's dispatch interface, called by member name; member ids are looked up once and
// remembered. Nothing here throws: every failure comes back as an error record.
class AutomationObject {
public:
    AutomationObject() = default;
    AutomationObject(ComPtr<IDispatch> dispatch, std::string source);

    // Creates the object by ProgID; an invalid object and the error when that fails.
    static AutomationObject create(std::string_view progId, ErrorRecord* error);
    // Creates the object of the class from the library at the absolute path (createFromLibrary);
    // `source` names it in error records.
    static AutomationObject create(const std::filesystem::path& library, const Guid& classId,
                                   std::string_view source, ErrorRecord* error);

    bool valid() const { return static_cast<bool>(m_dispatch); }
    // What error records name as their source: the ProgID, or the name the creator gave.
    const std::string& source() const { return m_source; }
    IDispatch* dispatch() const { return m_dispatch.get(); }

    CallResult call(std::string_view method, const std::vector<Variant>& arguments = {});
    CallResult get(std::string_view property);
    ErrorRecord put(std::string_view property, const Variant& value);
    // The object's default member, called as a method.
    CallResult callDefault(const std::vector<Variant>& arguments);
    // The plain call by member id.
    CallResult invoke(DispId member, std::uint16_t flags, const std::vector<Variant>& arguments);

    // The id of a member; nullopt (and the error) when the object does not know the name.
    std::optional<DispId> memberId(std::string_view name, ErrorRecord* error);

private:
    static AutomationObject created(HResult result, ComPtr<IDispatch> dispatch,
                                    std::string_view source, ErrorRecord* error);
    ErrorRecord errorFor(HResult result) const;

    ComPtr<IDispatch> m_dispatch;
    std::string m_source;
    std::map<std::string, DispId> m_ids;
};

}  // namespace platform::component
