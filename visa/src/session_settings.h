// The attribute values of one instrument session, with the defaults VISA defines.
#pragma once

#include <visa/visa.h>

namespace ondri::visa {

// A plain aggregate whose member initialisers are the defaults, so a default-constructed object is
// a complete set; the HiSLIP discovery probe connects with exactly that. The HiSLIP transport
// takes it by const reference on each call.
struct SessionSettings {
    // Generic
    ViUInt32 maxQueueLength = 50;
    ViUInt32 userData32 = 0;
    ViUInt64 userData64 = 0;
    // Message-based I/O
    ViUInt32 timeoutMs = 2000;
    ViUInt8 termChar = VI_TERMCHAR_DEFAULT;
    ViBoolean termCharEnabled = VI_FALSE;
    ViBoolean sendEndEnabled = VI_TRUE;
    // When true, a HiSLIP read passes the end of a message and goes on until the count or the
    // termination character.
    ViBoolean suppressEndEnabled = VI_FALSE;
    ViUInt16 ioProtocol = VI_PROT_NORMAL;
    ViUInt16 readBufferMode = VI_FLUSH_DISABLE;
    ViUInt16 writeBufferMode = VI_FLUSH_WHEN_FULL;
    ViBoolean fileAppendEnabled = VI_FALSE;
    // TCPIP
    ViBoolean tcpNoDelay = VI_TRUE;
    ViBoolean tcpKeepAlive = VI_FALSE;
    // Serial
    ViUInt32 baudRate = 9600;
    ViUInt16 dataBits = 8;
    ViUInt16 parity = VI_ASRL_PAR_NONE;
    ViUInt16 stopBits = VI_ASRL_STOP_ONE;
    ViUInt16 flowControl = VI_ASRL_FLOW_NONE;
    ViUInt16 endIn = VI_ASRL_END_TERMCHAR;
    ViUInt16 endOut = VI_ASRL_END_NONE;
    ViUInt8 xonChar = 0x11;
    ViUInt8 xoffChar = 0x13;
    ViInt16 breakLengthMs = 250;
};

} // namespace ondri::visa
