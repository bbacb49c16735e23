// The measurement driver's description: its attribute table and repeated capabilities in
// the descriptor both drivers share, its identity and default set-up.
#include "attr_table.h"
#include "ondri_common/description.h"
#include "ondrim.h"
#include "ondrim_driver.h"

namespace ondrim {

namespace {

// Each entry holds a name and two comma lists that belong together by position: the identifier
// used in the driver and the text for the command. Thus "s17" stands for 17, and the twelfth
// result, resSGACP, for SGAC. Adding or removing an item in one list alone shifts the pairs after
// it.
const KvRepCapEntry kRepeatedCapabilities[] = {
    {"instance", "i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,i12,i13,i14,i15,i16",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
    // The gated ACP result travels as "SGAC".
    {"Result",
     "resDEVM,resPSC,resPDIF,resMSC,resIQAB,resIQD,resIQER,resFDEV,resPVT,resSOBW,resSACP,"
     "resSGACP,resFRAN,resPENC",
     "DEVM,PSC,PDIF,MSC,IQAB,IQD,IQER,FDEV,PVT,SOBW,SACP,SGAC,FRAN,PENC"},
    {"Segment",
     "s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,s12,s13,s14,s15,s16,s17,s18,s19,s20,s21,s22,s23,s24,"
     "s25,s26,s27,s28,s29,s30,s31,s32,s33,s34,s35,s36,s37,s38,s39,s40,s41,s42,s43,s44,s45,s46,"
     "s47,s48",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,"
     "33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48"},
};

// Has static storage, so the pointer to it in kDriver stays valid for the life of the program.
constexpr ondri::DriverIdentity kIdentity = ondri::identityOf("ONDRIM");

// Binds this driver's identity, so that the descriptor can hold a function that needs only the
// session.
ViStatus defaultSetup(ViSession io) { return ondri::defaultSetup(io, kIdentity); }

} // namespace

// constinit makes the compiler reject an initializer that would have to run at start-up, so the
// descriptor is ready before dynamic initialization in other source files.
constinit const KvDriverDescriptor kDescriptor =
    ondri::descriptorOf("ondrim", attr::kAttributeTable, kRepeatedCapabilities, defaultSetup);

const ondri::Driver kDriver = {
    .descriptor = &kDescriptor,
    .identity = &kIdentity,
    .reliabilityError = ONDRIM_ERROR_RELIABILITY_INDICATOR,
    .attributes = {ONDRIM_ATTR_SYSTEM_VERSION, ONDRIM_ATTR_SYSTEM_ALL_ERRORS,
                   ONDRIM_ATTR_SYSTEM_PRESET},
    .errorMessage = ondrim_error_message,
};

} // namespace ondrim
