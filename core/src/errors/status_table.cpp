// The core status table: every code the core knows with its text, in search order.
#include <algorithm>
#include <array>
#include <iterator>

#include "errors/internal.h"
#include "kvcore/kvcore.h"

namespace {

// The table in its listed order, as KvCoreInt_CoreStatusTable hands it out.
constexpr KvStatusTableEntry kCoreStatusTable[] = {
    {KV_STATUS(0x00000000u), "The call was successful."},
    {KV_STATUS(0xBFFC0000u), "Unrecoverable failure."},
    {KV_STATUS(0xBFFC0101u), "Instrument error detected."},
    {KV_STATUS(0xBFFC0102u), "File could not be opened."},
    {KV_STATUS(0xBFFC0103u), "File is being read."},
    {KV_STATUS(0xBFFC0104u), "File is being modified."},
    {KV_STATUS(0xBFFC0105u), "Driver module file not found."},
    {KV_STATUS(0xBFFC0106u), "Cannot open driver module file for reading."},
    {KV_STATUS(0xBFFC0107u), "Driver module has invalid file format or contains invalid data."},
    {KV_STATUS(0xBFFC0108u), "Driver module contains undefined references."},
    {KV_STATUS(0xBFFC0109u), "Cannot find function in driver module."},
    {KV_STATUS(0xBFFC000Au), "Failure loading driver module."},
    {KV_STATUS(0xBFFC000Bu), "The path name is invalid."},
    {KV_STATUS(0xBFFC000Cu), "Attribute ID not recognized."},
    {KV_STATUS(0xBFFC000Du), "Attribute is read-only."},
    {KV_STATUS(0xBFFC000Eu), "Attribute is write-only."},
    {KV_STATUS(0xBFFC000Fu), "Invalid parameter."},
    {KV_STATUS(0xBFFC0010u), "Invalid value for parameter or property."},
    {KV_STATUS(0xBFFC0111u), "Function or method not supported."},
    {KV_STATUS(0xBFFC0112u), "Attribute or property not supported."},
    {KV_STATUS(0xBFFC0013u), "The enumeration value for the parameter is not supported."},
    {KV_STATUS(0xBFFC006Bu), "The selected session type is not supported."},
    {KV_STATUS(0xBFFC0014u), "Invalid Type."},
    {KV_STATUS(0xBFFC0015u), "The attribute and function parameter types do not match."},
    {KV_STATUS(0xBFFC0016u), "The specified attribute already has a value waiting to be updated."},
    {KV_STATUS(0xBFFC0017u), "The specified item already exists."},
    {KV_STATUS(0xBFFC0018u), "Not a valid configuration."},
    {KV_STATUS(0xBFFC0019u), "The requested item or value does not exist or is not available."},
    {KV_STATUS(0xBFFC001Au), "The requested attribute value not known and cannot be determined."},
    {KV_STATUS(0xBFFC001Bu), "There is no range table for this attribute."},
    {KV_STATUS(0xBFFC001Cu), "The range table is invalid."},
    {KV_STATUS(0xBFFC001Du), "A connection to the instrument has not been initialized."},
    {KV_STATUS(0xBFFC001Eu),
     "The class instrument driver has encountered underspecified instrument configurations "
     "that limit interchangeability."},
    {KV_STATUS(0xBFFC001Fu),
     "No channel table has been built for the session. The instrument driver must call "
     "KvCore_BuildChannelTable in its KvInit function."},
    {KV_STATUS(0xBFFC0020u),
     "Channel or repeated capability name specified is not valid for the instrument."},
    {KV_STATUS(0xBFFC0021u), "Unable to allocate system resource."},
    {KV_STATUS(0xBFFC0022u), "Permission to access file was denied."},
    {KV_STATUS(0xBFFC0023u), "Too many files opened."},
    {KV_STATUS(0xBFFC0024u), "Unable to create temporary file in target directory."},
    {KV_STATUS(0xBFFC0025u), "All temporary file-names already used in target directory."},
    {KV_STATUS(0xBFFC0026u), "Disk is full."},
    {KV_STATUS(0xBFFC0027u), "Configuration file was not found on disk."},
    {KV_STATUS(0xBFFC0028u), "Cannot open configuration file."},
    {KV_STATUS(0xBFFC0029u), "Error reading configuration file."},
    {KV_STATUS(0xBFFC002Au), "Invalid ViInt32 value in configuration file."},
    {KV_STATUS(0xBFFC002Bu), "Invalid ViReal64 value in configuration file."},
    {KV_STATUS(0xBFFC002Cu), "Invalid ViBoolean value in configuration file."},
    {KV_STATUS(0xBFFC002Du), "Entry missing from configuration file."},
    {KV_STATUS(0xBFFC002Eu), "Initialization failed in driver DLL."},
    {KV_STATUS(0xBFFC002Fu),
     "Driver module could not be loaded because of an unresolved external reference."},
    {KV_STATUS(0xBFFC0030u), "Cannot find CVI Run-Time Engine."},
    {KV_STATUS(0xBFFC0031u), "Cannot open CVI Run-Time Engine."},
    {KV_STATUS(0xBFFC0032u), "CVI Run-Time Engine has invalid format."},
    {KV_STATUS(0xBFFC0033u), "CVI Run-Time Engine is missing one or more required functions."},
    {KV_STATUS(0xBFFC0034u),
     "CVI Run-Time Engine initialization failed, probably because of insufficient memory."},
    {KV_STATUS(0xBFFC0035u),
     "CVI Run-Time Engine could not be loaded because of an unresolved external reference."},
    {KV_STATUS(0xBFFC0036u), "Failure loading CVI Run-Time Engine."},
    {KV_STATUS(0xBFFC0037u), "Cannot open DLL to read exports."},
    {KV_STATUS(0xBFFC0038u), "DLL file is corrupt."},
    {KV_STATUS(0xBFFC0039u), "No export table in DLL."},
    {KV_STATUS(0xBFFC003Au), "Unknown attribute name for initial setting in configuration file."},
    {KV_STATUS(0xBFFC003Bu), "Invalid attribute value for initial setting in configuration file."},
    {KV_STATUS(0xBFFC003Cu), "Memory pointer specified is not known."},
    {KV_STATUS(0xBFFC003Du), "Unable to find any channel or repeated capability strings."},
    {KV_STATUS(0xBFFC003Eu),
     "The channel or repeated capability list contains two instances of the same name."},
    {KV_STATUS(0xBFFC003Fu),
     "The VirtualChannelNames item in the configuration file contains a duplicate virtual "
     "channel name."},
    {KV_STATUS(0xBFFC0040u),
     "The VirtualChannelNames item in the configuration file contains an entry without a "
     "virtual channel name (nothing before the '=')."},
    {KV_STATUS(0xBFFC0041u),
     "The VirtualChannelNames item in the configuration file contains an invalid virtual "
     "channel name. Channel names must contain only alphanumerics, underscores, or an "
     "exclamation point."},
    {KV_STATUS(0xBFFC0042u),
     "The VirtualChannelNames item in the configuration file contains a virtual channel "
     "name without an assigned channel string (i.e., nothing after '=')."},
    {KV_STATUS(0xBFFC0043u),
     "The VirtualChannelNames item in the configuration file contains a virtual channel "
     "name that is assigned to an unknown or invalid channel string."},
    {KV_STATUS(0xBFFC0044u), "Channel or repeated capability name required."},
    {KV_STATUS(0xBFFC0045u), "The channel or repeated capability name is not allowed."},
    {KV_STATUS(0xBFFC0046u),
     "The attribute is not valid for the specified channel or repeated capability."},
    {KV_STATUS(0xBFFC0047u),
     "This operation requires a channel or repeated capability based attribute. The "
     "specified attribute is not channel or repeated capability based."},
    {KV_STATUS(0xBFFC0048u),
     "The channel has already been excluded for the specified attribute and cannot be "
     "re-included."},
    {KV_STATUS(0xBFFC0049u), "The option string parameter contains an entry without a name."},
    {KV_STATUS(0xBFFC004Au), "The option string parameter contains an entry without a value."},
    {KV_STATUS(0xBFFC004Bu),
     "The option string parameter contains an entry with an unknown option name."},
    {KV_STATUS(0xBFFC004Cu),
     "The option string parameter contains an entry with an unknown option value."},
    {KV_STATUS(0xBFFC004Du),
     "This operation is valid only on a session created by a class driver."},
    {KV_STATUS(0xBFFC004Eu),
     "You cannot create a configuration file named \"kv.ini\". That filename is reserved."},
    {KV_STATUS(0xBFFC004Fu),
     "There already is an entry of the same name in the run-time configuration."},
    {KV_STATUS(0xBFFC0050u),
     "The index parameter is one-based. You must pass a number greater than or equal to 1."},
    {KV_STATUS(0xBFFC0051u), "The index exceeds the number of items available."},
    {KV_STATUS(0xBFFC0052u),
     "You cannot set the cache for an attribute that has the KV_VAL_NEVER_CACHE flag."},
    {KV_STATUS(0xBFFC0053u),
     "An instrument driver cannot export a ViAddr attribute to the end-user. Use the "
     "KV_VAL_HIDDEN flag macro to make it a private attribute."},
    {KV_STATUS(0xBFFC0054u),
     "Channel or repeated capability strings must contain only alphanumerics, underscores, "
     "or an exclamation point."},
    {KV_STATUS(0xBFFC0055u),
     "The Prefix item in the configuration file does not match the specific driver's "
     "prefix."},
    {KV_STATUS(0xBFFC0056u), "The necessary memory could not be allocated."},
    {KV_STATUS(0xBFFC0057u), "Operation in progress."},
    {KV_STATUS(0xBFFC0058u), "NULL pointer passed for parameter or property."},
    {KV_STATUS(0xBFFC0059u), "Unexpected response from the instrument."},
    {KV_STATUS(0xBFFC005Bu), "File not found."},
    {KV_STATUS(0xBFFC005Cu), "The file format is invalid."},
    {KV_STATUS(0xBFFC005Du), "The instrument status is not available."},
    {KV_STATUS(0xBFFC005Eu), "Instrument ID Query failed."},
    {KV_STATUS(0xBFFC005Fu), "Instrument reset failed."},
    {KV_STATUS(0xBFFC0060u),
     "Insufficient location information or resource not present in the system."},
    {KV_STATUS(0xBFFC0061u), "The driver is already initialized."},
    {KV_STATUS(0xBFFC0062u), "The simulation state cannot be changed."},
    {KV_STATUS(0xBFFC0063u), "Invalid number of levels in selector."},
    {KV_STATUS(0xBFFC0064u), "Invalid range in selector."},
    {KV_STATUS(0xBFFC0065u), "Unknown name in selector."},
    {KV_STATUS(0xBFFC0066u), "Badly-formed selector."},
    {KV_STATUS(0xBFFC0067u), "Unknown physical selector."},
    {KV_STATUS(0xBFFC1190u), "The session handle is not valid."},
    {KV_STATUS(0xBFFC1198u), "The session handle is not valid."},
    {KV_STATUS(0xBFFC11A0u), "Could not create thread local."},
    {KV_STATUS(0xBFFC1200u), "The specified configuration store file could not be deserialized."},
    {KV_STATUS(0xBFFC1201u),
     "A deserialize was attempted after a previous deserialize had already succeeded."},
    {KV_STATUS(0xBFFC1202u), "The specified configuration store file could not be serialized."},
    {KV_STATUS(0xBFFC1203u),
     "The session name or logical name could not be resolved to a session or driver "
     "session."},
    {KV_STATUS(0xBFFC1204u), "The item does not exist in the global collection."},
    {KV_STATUS(0xBFFC1205u), "An entry with name already exists in the collection."},
    {KV_STATUS(0xBFFC1206u),
     "The registry entry for the master configuration store does not exist or the file "
     "could not be found."},
    {KV_STATUS(0xBFFC1207u), "The item does not exist in the collection."},
    {KV_STATUS(0xBFFC1208u), "The data component is not a valid data component."},
    {KV_STATUS(0xBFFC1209u),
     "The element cannot be removed from the global collection when it is referenced in "
     "the local collections."},
    {KV_STATUS(0xBFFC1232u), "The specified handle is invalid or of an incorrect type."},
    {KV_STATUS(0xBFFC1233u), "The specified property ID is not valid for this function."},
    {KV_STATUS(0xBFFC6000u),
     "Repeated Capability lists cannot be modified after attributes have been added to "
     "them."},
    {KV_STATUS(0xBFFC6001u),
     "An attribute can only be restricted to a subset of a repeated capability once."},
    {KV_STATUS(0xBFFC6002u),
     "The repeated capability table cannot be built because it already exists."},
    {KV_STATUS(0xBFFC6003u), "The repeated capability has not been defined yet."},
    {KV_STATUS(0xBFFC6004u), "The repeated capability name cannot be an empty or NULL string."},
    {KV_STATUS(0xBFFC600Du), "The Config Server module is not present on the system."},
    {KV_STATUS(0x3FFC006Au), "Instrument status not checked."},
    {KV_STATUS(0x3FFC0101u), "Identification query not supported."},
    {KV_STATUS(0x3FFC0102u), "Reset operation not supported."},
    {KV_STATUS(0x3FFC0103u), "Self test operation not supported."},
    {KV_STATUS(0x3FFC0104u), "Error query operation not supported."},
    {KV_STATUS(0x3FFC0105u), "Revision query not supported."},
    {KV_STATUS(0x3FFC004Bu),
     "The option string parameter contains an entry with an unknown option name."},
    {KV_STATUS(0x3FFC004Cu),
     "The option string parameter contains an entry with an unknown option value."},
    {KV_STATUS(0xBFFC0001u), "Parameter 1 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0002u), "Parameter 2 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0003u), "Parameter 3 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0004u), "Parameter 4 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0005u), "Parameter 5 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0006u), "Parameter 6 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0007u), "Parameter 7 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0008u), "Parameter 8 out of range, or error trying to set it."},
    {KV_STATUS(0xBFFC0011u), "Instrument failed the ID Query."},
    {KV_STATUS(0xBFFC0012u), "Invalid response from instrument."},
    {KV_STATUS(0xBFFC09F1u), "Required instrument option(s) not present."},
    {KV_STATUS(0xBFFC09F2u), "Required instrument model(s) not present."},
    {KV_STATUS(0xBFFC006Cu), "The length of the data exceeded the allowed maximum"},
    {KV_STATUS(0xBFFC006Du),
     "The maximum allowed number of active sessions (50) have been reached"},
    {KV_STATUS(0xBFFC006Eu), "Allocation or re-allocation of memory resource failed"},
};

// Pins the length of the list, so an entry that is added or dropped by accident stops the build.
// Whoever changes the table on purpose has to change this number and the message beside it in the
// same edit. The sorted copy below takes its size from the table itself and needs no such change.
static_assert(std::size(kCoreStatusTable) == 149, "the core status table has 149 entries");

// Orders entries by code alone; the text takes no part, which is what lets a search key carry a
// null text. The sort and the binary search must both use this same ordering, or the search would
// look in the wrong half. ViStatus is signed, so the error codes starting with 0xBFFC are negative
// and come first, then 0, then the warnings starting with 0x3FFC. The sorted copy therefore begins
// with 0xBFFC0000 and has "The call was successful." between 0xBFFC600D and 0x3FFC004B.
constexpr bool byCode(const KvStatusTableEntry &a, const KvStatusTableEntry &b) {
    return a.status < b.status;
}

// The same entries ordered by code for a binary search. Each code occurs once, so the
// first equal entry in table order is the only one.
constexpr auto kByCode = [] {
    // A working copy is needed because the listed table is constant and its order has to survive:
    // KvCoreInt_CoreStatusTable still hands that order out. Taking the size from the table keeps
    // the two the same length, so no value-initialized entry is left over after the copy to be
    // sorted in as a false code 0.
    std::array<KvStatusTableEntry, std::size(kCoreStatusTable)> sorted{};
    // Copies the code and the text pointer of an entry, not the characters, so both tables refer
    // to the same string literals and a text found through either one stays valid for the whole
    // run of the program.
    std::copy(std::begin(kCoreStatusTable), std::end(kCoreStatusTable), sorted.begin());
    // Runs during compilation, which needs the constexpr std::sort of C++20. The sort is not
    // stable, so two entries with the same code could end up in either order; the uniqueness check
    // below is what makes that irrelevant. As an example of the move, the entry for 0xBFFC0001
    // stands near the end of the listed table but becomes the second one here, right after
    // 0xBFFC0000.
    std::sort(sorted.begin(), sorted.end(), byCode);
    // The returned array becomes the value of a constexpr object, so the order is fixed before the
    // program starts. Lookups need no first-use set-up and no lock, and they work even from the
    // initializers of other static objects.
    return sorted;
}();

// Comparing neighbours is enough only because the array is sorted, which puts equal codes next to
// each other. In the listed table two equal codes could stand far apart and slip through.
// std::adjacent_find returns the end iterator when no pair matches, so reaching the end means that
// no code is repeated. If a new entry reuses a code, the build stops here, and the lookup can
// never have two texts to choose from.
static_assert(std::adjacent_find(kByCode.begin(), kByCode.end(),
                                 [](const KvStatusTableEntry &a, const KvStatusTableEntry &b) {
                                     // Only codes are compared, so one text may serve several
                                     // codes. 0xBFFC1190 and 0xBFFC1198 share "The session handle
                                     // is not valid.", and the error 0xBFFC004B has the same text
                                     // as the warning 0x3FFC004B; both pairs pass.
                                     return a.status == b.status;
                                 }) == kByCode.end(),
              "each code occurs once in the core status table");

} // namespace

// Gives access to the table in its listed order, for callers that walk through it rather than look
// up one code. The view owns nothing: it points at constant data with static storage, so it can be
// kept and copied freely, and nobody has to release it.
KvStatusTableView KvCoreInt_CoreStatusTable() {
    // The array's size is known only where the array itself is visible, since a plain pointer to
    // the entries loses it. The count therefore has to travel with the pointer, and valid indexes
    // run from 0 to count - 1.
    return {kCoreStatusTable, std::size(kCoreStatusTable)};
}

// Searches the sorted copy instead of the listed table, which gives the same answer because a code
// occurs in both exactly once. The search halves the range at each step, so 149 entries take about
// eight comparisons. The result is a pointer to a string literal, which the caller must not free
// or change. A null result means that the core table does not know the code, so callers have to
// test for it before they use the text.
const char *KvCoreInt_FindCoreStatusText(ViStatus status) {
    // The search compares whole entries, so the code is wrapped in one. Its text may be null
    // because byCode never reads it.
    const KvStatusTableEntry key{status, nullptr};
    // Finds the first entry whose code is not less than the wanted one. That is not yet a match:
    // it may be the next higher code, or the end of the array when the wanted code is above the
    // highest one listed, 0x3FFC0105.
    auto entry = std::lower_bound(kByCode.begin(), kByCode.end(), key, byCode);
    // The end test must come first, since the end iterator must not be dereferenced. For status 0
    // the search stops at the entry with code 0 and its text is returned. For 0xBFFC005A, which is
    // not listed, it stops at 0xBFFC005B; the codes differ, so the result is null and not the text
    // of the neighbour. For 0x3FFC0106 it reaches the end, and the result is null as well.
    return entry != kByCode.end() && entry->status == status ? entry->text : nullptr;
}
