#pragma once
// The main window's reads at start-up, made in their order until the device
// proves silent by the silence rule every exchange keeps
// (device_liveness.h): a read left unanswered ends the reads only when that
// shows the device silent (known silent, a wait the user stopped, or
// nothing following the device). A read whose wait was shorter than the
// probe's only asks the probe, and the reads after it are made: a device
// that answers late is read whole. Once the probe finds the device silent
// it ends the read waiting then, and the reads after it are not sent and
// count as unread, so that a device that does not answer (wrong address,
// port, community or SNMPv3 privacy password) keeps the window waiting for
// the probe's wait, not for every read's in turn.
//
//   StartupReads reads;
//   reads.Start(*LanAddressRequest);        // asynchronous
//   bool ok = reads.Read(*ApModeRequest);   // synchronous
//   if (reads.Silent()) show reads.SilenceText();

#include <string>

class VkSNMPRequest2Controls;

class StartupReads {
public:
    // Reads synchronously unless the device proved silent before; true when
    // every value came.
    bool Read(VkSNMPRequest2Controls& request);
    // Starts an asynchronous read unless the device proved silent before.
    void Start(VkSNMPRequest2Controls& request);

    bool Silent() const { return silent_; }
    // The time-out's message, for the status line; empty while not silent.
    const std::string& SilenceText() const { return silenceText_; }

private:
    void NoteKnownSilence();

    bool silent_ = false;
    std::string silenceText_;
};
