// The termination character is suspended while block data are read on sessions that
// otherwise end every read at a line feed.
#include "kvcore/kvcore.h"

KvTermCharSuspension::KvTermCharSuspension(ViSession io, const KvSession *session)
    : io_(io), active_(!session->vxiCapable) {
    if (active_) viSetAttribute(io_, VI_ATTR_TERMCHAR_EN, VI_FALSE);
}

KvTermCharSuspension::~KvTermCharSuspension() {
    if (active_) viSetAttribute(io_, VI_ATTR_TERMCHAR_EN, VI_TRUE);
}
