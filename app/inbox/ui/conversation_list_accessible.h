#pragma once

// What assistive technology finds in the conversation list: a list whose
// children are the rows, each announced as a button named after the
// customer (with the preview as its description), focusable, the keyboard's
// current row focused and the open conversation's row selected; pressing it
// opens the conversation as a click would.

namespace conversation_list_accessible {

// Installs the accessibility factory of ConversationListView (once).
void install();

} // namespace conversation_list_accessible
