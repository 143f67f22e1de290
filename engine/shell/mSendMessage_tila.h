#pragma once
// Program-wide state of the textbook link that the settings reader touches.

namespace mSendMessage {

// The print permission has been sent to the textbook in this run; the
// settings reader clears it so the next link sends it again.
inline bool Tulostuslupa_lähetetty = false;

}  // namespace mSendMessage
