#pragma once
// Program-wide state of the textbook link that the settings reader touches.

namespace mSendMessage {

// The print permission has been sent to the reader that serves now. It
// belongs to that reader: cleared where a reader is ended (a log-out) or a
// new one is started, and by the settings reader, so that each new reader
// gets it with its first section or contents command.
inline bool Tulostuslupa_lähetetty = false;

}  // namespace mSendMessage
