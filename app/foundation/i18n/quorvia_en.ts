<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Quorvia</name>
    <message>
        <source>Please try again</source>
        <translation>Please try again</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Saving…</translation>
    </message>
    <message>
        <source>Please wait…</source>
        <translation>Please wait…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>This field is required</source>
        <translation>This field is required</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Enter a valid email</translation>
    </message>
    <message>
        <source>Could not open browser</source>
        <translation>Could not open browser</translation>
    </message>
    <message>
        <source>Please sign in again</source>
        <translation>Please sign in again</translation>
    </message>
    <message>
        <source>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</source>
        <translation>Your session has ended. Notifications for this account are paused. Sign in again to resume them.</translation>
    </message>
    <message>
        <source>Sign-in connection timed out. Check your connection or VPN and try again.</source>
        <translation>Sign-in connection timed out. Check your connection or VPN and try again.</translation>
    </message>
    <message>
        <source>Could not connect to the sign-in server. Check your connection or VPN and try again.</source>
        <translation>Could not connect to the sign-in server. Check your connection or VPN and try again.</translation>
    </message>
    <message>
        <source>Could not sign out. Please retry.</source>
        <translation>Could not sign out. Please retry.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Your account has been deleted.</translation>
    </message>
    <message>
        <source>Waiting for the system keychain…</source>
        <translation>Waiting for the system keychain…</translation>
    </message>
    <message>
        <source>The system keychain is not available. This sign-in will not be remembered.</source>
        <translation>The system keychain is not available. This sign-in will not be remembered.</translation>
    </message>
    <message>
        <source>Accounts and regions</source>
        <translation>Accounts and regions</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Switch workspace</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Add account</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russia</translation>
    </message>
    <message>
        <source>International</source>
        <translation>International</translation>
    </message>
    <message>
        <source>Russia (quorvia.ru)</source>
        <translation>Russia (quorvia.ru)</translation>
    </message>
    <message>
        <source>International (quorvia.io)</source>
        <translation>International (quorvia.io)</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message>
        <source>Source conversation is unavailable or you do not have project access.</source>
        <translation>Source conversation is unavailable or you do not have project access.</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Inbox address</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mine</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Archive folder</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Conversations</source>
        <translation>Conversations</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Team chats</source>
        <translation>Team chats</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Manage in browser</source>
        <translation>Manage in browser</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Suggest reply</source>
        <translation>Suggest reply</translation>
    </message>
    <message>
        <source>Customer information</source>
        <translation>Customer information</translation>
    </message>
    <message>
        <source>AI suggestion</source>
        <translation>AI suggestion</translation>
    </message>
    <message>
        <source>Workspace changed. Reopen reply templates.</source>
        <translation>Workspace changed. Reopen reply templates.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Could not save language. Please retry.</source>
        <translation>Could not save language. Please retry.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation>Welcome back</translation>
    </message>
    <message>
        <source>Sign in to your workspace to continue.</source>
        <translation>Sign in to your workspace to continue.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Forgot password?</translation>
    </message>
    <message>
        <source>Sign in with your work account. Ask your administrator for an invitation.</source>
        <translation>Sign in with your work account. Ask your administrator for an invitation.</translation>
    </message>
    <message>
        <source>Create a workspace in browser</source>
        <translation>Create a workspace in browser</translation>
    </message>
    <message>
        <source>Reset your password</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Send reset link</source>
        <translation>Send reset link</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Back to sign in</translation>
    </message>
    <message>
        <source>If an account exists, we will send a reset link.</source>
        <translation>If an account exists, we will send a reset link.</translation>
    </message>
    <message>
        <source>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</source>
        <translation>Confirm your email {email} to receive email notifications. Open the link from our email; check the Spam folder if you cannot find it.</translation>
    </message>
    <message>
        <source>Resend email</source>
        <translation>Resend email</translation>
    </message>
    <message>
        <source>I have confirmed my email</source>
        <translation>I have confirmed my email</translation>
    </message>
    <message>
        <source>Could not check your email. Try again.</source>
        <translation>Could not check your email. Try again.</translation>
    </message>
    <message>
        <source>A new confirmation email has been queued.</source>
        <translation>A new confirmation email has been queued.</translation>
    </message>
    <message>
        <source>Your email is not confirmed yet. Open the link in your email.</source>
        <translation>Your email is not confirmed yet. Open the link in your email.</translation>
    </message>
    <message>
        <source>Open Quorvia</source>
        <translation>Open Quorvia</translation>
    </message>
    <message>
        <source>Quit Quorvia</source>
        <translation>Quit Quorvia</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Website visitor</source>
        <translation>Website visitor</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitor</translation>
    </message>
    <message>
        <source>{name} joined the conversation</source>
        <translation>{name} joined the conversation</translation>
    </message>
    <message numerus="yes">
        <source>{count} min ago</source>
        <translation>
            <numerusform>%n min ago</numerusform>
            <numerusform>%n min ago</numerusform>
        </translation>
    </message>
    <message>
        <source>Transcribe audio</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcribe</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>pending</translation>
    </message>
    <message>
        <source>succeeded</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>queued</source>
        <translation>queued</translation>
    </message>
    <message>
        <source>sending</source>
        <translation>sending</translation>
    </message>
    <message>
        <source>delivered</source>
        <translation>delivered</translation>
    </message>
    <message>
        <source>started</source>
        <translation>started</translation>
    </message>
    <message>
        <source>Sending queue is full</source>
        <translation>Sending queue is full</translation>
    </message>
    <message>
        <source>Could not save message</source>
        <translation>Could not save message</translation>
    </message>
    <message>
        <source>Attachment is unavailable</source>
        <translation>Attachment is unavailable</translation>
    </message>
    <message>
        <source>Could not upload attachment</source>
        <translation>Could not upload attachment</translation>
    </message>
    <message>
        <source>Files must be no larger than 20 MB</source>
        <translation>Files must be no larger than 20 MB</translation>
    </message>
    <message>
        <source>Quorvia</source>
        <translation>Quorvia</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Reply templates</source>
        <translation>Reply templates</translation>
    </message>
    <message>
        <source>A little help goes a long way.</source>
        <translation>A little help goes a long way.</translation>
    </message>
    <message>
        <source>Select a conversation to start replying.</source>
        <translation>Select a conversation to start replying.</translation>
    </message>
    <message>
        <source>Service mail</source>
        <translation>Service mail</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analytics</translation>
    </message>
    <message>
        <source>Free programme applications</source>
        <translation>Free programme applications</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Knowledge base</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Working hours</translation>
    </message>
    <message>
        <source>Workspace working hours</source>
        <translation>Workspace working hours</translation>
    </message>
    <message>
        <source>Workspace settings</source>
        <translation>Workspace settings</translation>
    </message>
    <message>
        <source>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</source>
        <translation>The widget uses this schedule to collect contact details outside working hours. Projects currently inherit it.</translation>
    </message>
    <message>
        <source>Help center</source>
        <translation>Help center</translation>
    </message>
    <message>
        <source>Articles and FAQ</source>
        <translation>Articles and FAQ</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>Select a project to manage its articles, FAQ and support center.</source>
        <translation>Select a project to manage its articles, FAQ and support center.</translation>
    </message>
    <message>
        <source>Response times and notifications</source>
        <translation>Response times and notifications</translation>
    </message>
    <message>
        <source>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</source>
        <translation>SLA counts working time from the first unanswered customer message. Internal notes do not stop the timer.</translation>
    </message>
    <message>
        <source>Offer email after (minutes)</source>
        <translation>Offer email after (minutes)</translation>
    </message>
    <message>
        <source>Remind operator after (minutes)</source>
        <translation>Remind operator after (minutes)</translation>
    </message>
    <message>
        <source>Alert administrator after (minutes)</source>
        <translation>Alert administrator after (minutes)</translation>
    </message>
    <message>
        <source>Repeat reminder every (minutes)</source>
        <translation>Repeat reminder every (minutes)</translation>
    </message>
    <message>
        <source>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</source>
        <translation>Email collection is only offered in website chats. Other channels receive SLA reminders without asking for email.</translation>
    </message>
    <message>
        <source>Check response time limits</source>
        <translation>Check response time limits</translation>
    </message>
    <message>
        <source>Response settings saved</source>
        <translation>Response settings saved</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder</source>
        <translation>Quorvia cannot open its data folder</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: the disk is full</source>
        <translation>Quorvia cannot open its data folder: the disk is full</translation>
    </message>
    <message>
        <source>Quorvia cannot open its data folder: access is denied</source>
        <translation>Quorvia cannot open its data folder: access is denied</translation>
    </message>
    <message>
        <source>This conversation is no longer available to you.</source>
        <translation>This conversation is no longer available to you.</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Jump to latest</translation>
    </message>
    <message numerus="yes">
        <source>{count} new messages</source>
        <translation>
            <numerusform>%n new message</numerusform>
            <numerusform>%n new messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Conversation history</source>
        <translation>Conversation history</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Customer is typing…</source>
        <translation>Customer is typing…</translation>
    </message>
    <message>
        <source>Visitor is typing…</source>
        <translation>Visitor is typing…</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Not sent yet</translation>
    </message>
    <message>
        <source>Write a reply…</source>
        <translation>Write a reply…</translation>
    </message>
    <message>
        <source>Reply</source>
        <translation>Reply</translation>
    </message>
    <message>
        <source>Search conversations…</source>
        <translation>Search conversations…</translation>
    </message>
    <message>
        <source>Back to inbox</source>
        <translation>Back to inbox</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Could not load inbox</source>
        <translation>Could not load inbox</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>No conversations match this filter.</source>
        <translation>No conversations match this filter.</translation>
    </message>
    <message>
        <source>New customer conversations will appear here.</source>
        <translation>New customer conversations will appear here.</translation>
    </message>
    <message>
        <source>Connect your website in the web cabinet.</source>
        <translation>Connect your website in the web cabinet.</translation>
    </message>
    <message>
        <source>New conversation</source>
        <translation>New conversation</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Customer blocked</source>
        <translation>Customer blocked</translation>
    </message>
    <message>
        <source>Internal note</source>
        <translation>Internal note</translation>
    </message>
    <message>
        <source>Write a private note…</source>
        <translation>Write a private note…</translation>
    </message>
    <message>
        <source>Editing message</source>
        <translation>Editing message</translation>
    </message>
    <message>
        <source>Cancel editing</source>
        <translation>Cancel editing</translation>
    </message>
    <message>
        <source>A new message reopens this conversation.</source>
        <translation>A new message reopens this conversation.</translation>
    </message>
    <message>
        <source>Composer mode</source>
        <translation>Composer mode</translation>
    </message>
    <message>
        <source>Choose a reply template</source>
        <translation>Choose a reply template</translation>
    </message>
    <message>
        <source>Uploading attachment…</source>
        <translation>Uploading attachment…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Remove {name}</source>
        <translation>Remove {name}</translation>
    </message>
    <message>
        <source>Attach file</source>
        <translation>Attach file</translation>
    </message>
    <message>
        <source>Reply tools</source>
        <translation>Reply tools</translation>
    </message>
    <message>
        <source>Reply template</source>
        <translation>Reply template</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Add note</translation>
    </message>
    <message>
        <source>Translate and send</source>
        <translation>Translate and send</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>This channel is disconnected. Conversation history is read-only.</source>
        <translation>This channel is disconnected. Conversation history is read-only.</translation>
    </message>
    <message>
        <source>Archived project · conversation history is read-only.</source>
        <translation>Archived project · conversation history is read-only.</translation>
    </message>
    <message>
        <source>Your draft is kept if you go back.</source>
        <translation>Your draft is kept if you go back.</translation>
    </message>
    <message>
        <source>Back to reply</source>
        <translation>Back to reply</translation>
    </message>
    <message>
        <source>Send original</source>
        <translation>Send original</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Application integration</source>
        <translation>Application integration</translation>
    </message>
    <message>
        <source>Web application</source>
        <translation>Web application</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Your draft is saved — press Send to retry.</source>
        <translation>Your draft is saved — press Send to retry.</translation>
    </message>
    <message>
        <source>Select a reply language</source>
        <translation>Select a reply language</translation>
    </message>
    <message>
        <source>Translation is unavailable</source>
        <translation>Translation is unavailable</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Could not read the file</translation>
    </message>
    <message>
        <source>Review translation</source>
        <translation>Review translation</translation>
    </message>
    <message>
        <source>Your reply</source>
        <translation>Your reply</translation>
    </message>
    <message>
        <source>Customer will receive</source>
        <translation>Customer will receive</translation>
    </message>
    <message>
        <source>Photo or screenshot</source>
        <translation>Photo or screenshot</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Voice message</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Could not paste media</source>
        <translation>Could not paste media</translation>
    </message>
    <message>
        <source>Up to 2 minutes. Listen before sending.</source>
        <translation>Up to 2 minutes. Listen before sending.</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Listen to recording</source>
        <translation>Listen to recording</translation>
    </message>
    <message>
        <source>Attach recording</source>
        <translation>Attach recording</translation>
    </message>
    <message>
        <source>Could not record audio. Check microphone access.</source>
        <translation>Could not record audio. Check microphone access.</translation>
    </message>
    <message>
        <source>Could not play audio</source>
        <translation>Could not play audio</translation>
    </message>
    <message>
        <source>The reply is too long. Shorten the draft before inserting a template.</source>
        <translation>The reply is too long. Shorten the draft before inserting a template.</translation>
    </message>
    <message>
        <source>Name or /shortcut</source>
        <translation>Name or /shortcut</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>No matching templates</source>
        <translation>No matching templates</translation>
    </message>
    <message>
        <source>Shared template</source>
        <translation>Shared template</translation>
    </message>
    <message>
        <source>Personal template</source>
        <translation>Personal template</translation>
    </message>
    <message>
        <source>Unknown variables</source>
        <translation>Unknown variables</translation>
    </message>
    <message>
        <source>Missing values</source>
        <translation>Missing values</translation>
    </message>
    <message>
        <source>Template preview</source>
        <translation>Template preview</translation>
    </message>
    <message>
        <source>Selected object</source>
        <translation>Selected object</translation>
    </message>
    <message>
        <source>Select an object</source>
        <translation>Select an object</translation>
    </message>
    <message>
        <source>Could not resolve template variables</source>
        <translation>Could not resolve template variables</translation>
    </message>
    <message>
        <source>Preview does not send a message to the customer.</source>
        <translation>Preview does not send a message to the customer.</translation>
    </message>
    <message>
        <source>Insert into reply</source>
        <translation>Insert into reply</translation>
    </message>
    <message>
        <source>Customer rating: good</source>
        <translation>Customer rating: good</translation>
    </message>
    <message>
        <source>Customer rating: bad</source>
        <translation>Customer rating: bad</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>No subject</source>
        <translation>No subject</translation>
    </message>
    <message>
        <source>Reply destination differs</source>
        <translation>Reply destination differs</translation>
    </message>
    <message>
        <source>Customer questionnaire</source>
        <translation>Customer questionnaire</translation>
    </message>
    <message>
        <source>Please wait for the files to finish uploading</source>
        <translation>Please wait for the files to finish uploading</translation>
    </message>
    <message>
        <source>Take over conversation</source>
        <translation>Take over conversation</translation>
    </message>
    <message>
        <source>Automatic closure paused</source>
        <translation>Automatic closure paused</translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} min</source>
        <translation>
            <numerusform>Waiting for customer · closes in %n min</numerusform>
            <numerusform>Waiting for customer · closes in %n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} hours</source>
        <translation>
            <numerusform>Waiting for customer · closes in %n hour</numerusform>
            <numerusform>Waiting for customer · closes in %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Waiting for customer · closes in {count} days</source>
        <translation>
            <numerusform>Waiting for customer · closes in %n day</numerusform>
            <numerusform>Waiting for customer · closes in %n days</numerusform>
        </translation>
    </message>
    <message>
        <source>In progress</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>Reminders every hour</source>
        <translation>Reminders every hour</translation>
    </message>
    <message>
        <source>Reminder due</source>
        <translation>Reminder due</translation>
    </message>
    <message numerus="yes">
        <source>Remind in {count} min</source>
        <translation>
            <numerusform>Remind in %n min</numerusform>
            <numerusform>Remind in %n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Mark as in progress</source>
        <translation>Mark as in progress</translation>
    </message>
    <message>
        <source>Customer is on the website</source>
        <translation>Customer is on the website</translation>
    </message>
    <message>
        <source>Customer switched away</source>
        <translation>Customer switched away</translation>
    </message>
    <message>
        <source>Customer left the website</source>
        <translation>Customer left the website</translation>
    </message>
    <message>
        <source>Response SLA exceeded</source>
        <translation>Response SLA exceeded</translation>
    </message>
    <message>
        <source>Waiting for a reply</source>
        <translation>Waiting for a reply</translation>
    </message>
    <message numerus="yes">
        <source>In {count} hours</source>
        <translation>
            <numerusform>In %n hour</numerusform>
            <numerusform>In %n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>Next working day</source>
        <translation>Next working day</translation>
    </message>
    <message>
        <source>Return to queue</source>
        <translation>Return to queue</translation>
    </message>
    <message>
        <source>Contact actions due</source>
        <translation>Contact actions due</translation>
    </message>
    <message>
        <source>Add contact</source>
        <translation>Add contact</translation>
    </message>
    <message>
        <source>Search contacts</source>
        <translation>Search contacts</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>All projects</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>All stages</translation>
    </message>
    <message>
        <source>No contacts match these filters.</source>
        <translation>No contacts match these filters.</translation>
    </message>
    <message>
        <source>Enable contacts in project settings to start building customer relationships.</source>
        <translation>Enable contacts in project settings to start building customer relationships.</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Load more</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Unassigned</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Relationship stage</translation>
    </message>
    <message>
        <source>Responsible person</source>
        <translation>Responsible person</translation>
    </message>
    <message>
        <source>Tags separated by commas</source>
        <translation>Tags separated by commas</translation>
    </message>
    <message>
        <source>Private relationship note</source>
        <translation>Private relationship note</translation>
    </message>
    <message>
        <source>Next action</source>
        <translation>Next action</translation>
    </message>
    <message>
        <source>What needs to be done?</source>
        <translation>What needs to be done?</translation>
    </message>
    <message>
        <source>Date and time (device time)</source>
        <translation>Date and time (device time)</translation>
    </message>
    <message>
        <source>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</source>
        <translation>YYYY-MM-DD HH:mm. The reminder survives closing the conversation.</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>In a week</source>
        <translation>In a week</translation>
    </message>
    <message>
        <source>Mark action done</source>
        <translation>Mark action done</translation>
    </message>
    <message>
        <source>To link a conversation, open its customer information and choose this contact.</source>
        <translation>To link a conversation, open its customer information and choose this contact.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Unlink</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <source>Delete contact</source>
        <translation>Delete contact</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Enter date and time as YYYY-MM-DD HH:mm</source>
        <translation>Enter date and time as YYYY-MM-DD HH:mm</translation>
    </message>
    <message>
        <source>Enter a name and assign a responsible person and date for the next action</source>
        <translation>Enter a name and assign a responsible person and date for the next action</translation>
    </message>
    <message>
        <source>Unavailable team member</source>
        <translation>Unavailable team member</translation>
    </message>
    <message>
        <source>Delete contact?</source>
        <translation>Delete contact?</translation>
    </message>
    <message>
        <source>The contact and its reminder will be removed. Conversation history will remain.</source>
        <translation>The contact and its reminder will be removed. Conversation history will remain.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Unlink conversation?</source>
        <translation>Unlink conversation?</translation>
    </message>
    <message>
        <source>The conversation history will remain.</source>
        <translation>The conversation history will remain.</translation>
    </message>
    <message>
        <source>Open contact</source>
        <translation>Open contact</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Add to contacts</translation>
    </message>
    <message>
        <source>Link existing contact</source>
        <translation>Link existing contact</translation>
    </message>
    <message>
        <source>Contact changed. Reload it before saving.</source>
        <translation>Contact changed. Reload it before saving.</translation>
    </message>
    <message>
        <source>Contact not found</source>
        <translation>Contact not found</translation>
    </message>
    <message>
        <source>Could not load contacts</source>
        <translation>Could not load contacts</translation>
    </message>
    <message>
        <source>Could not save contact</source>
        <translation>Could not save contact</translation>
    </message>
    <message>
        <source>Choose a responsible person with project access</source>
        <translation>Choose a responsible person with project access</translation>
    </message>
    <message>
        <source>Conversation is already linked or unavailable in this project</source>
        <translation>Conversation is already linked or unavailable in this project</translation>
    </message>
    <message>
        <source>Channel is unavailable</source>
        <translation>Channel is unavailable</translation>
    </message>
    <message>
        <source>Reply window closed or channel unavailable. Choose another linked channel.</source>
        <translation>Reply window closed or channel unavailable. Choose another linked channel.</translation>
    </message>
    <message>
        <source>AI proposes a draft. Check the evidence before sending.</source>
        <translation>AI proposes a draft. Check the evidence before sending.</translation>
    </message>
    <message>
        <source>AI service is not configured.</source>
        <translation>AI service is not configured.</translation>
    </message>
    <message>
        <source>Acquisition source</source>
        <translation>Acquisition source</translation>
    </message>
    <message>
        <source>Action results</source>
        <translation>Action results</translation>
    </message>
    <message>
        <source>All conversations</source>
        <translation>All conversations</translation>
    </message>
    <message>
        <source>Analyzing diagnostics and searching project sources…</source>
        <translation>Analyzing diagnostics and searching project sources…</translation>
    </message>
    <message>
        <source>Application data</source>
        <translation>Application data</translation>
    </message>
    <message>
        <source>Approximate location</source>
        <translation>Approximate location</translation>
    </message>
    <message>
        <source>Approximate, based on IP</source>
        <translation>Approximate, based on IP</translation>
    </message>
    <message>
        <source>Articles</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Ask an administrator to enable copilot for this project.</source>
        <translation>Ask an administrator to enable copilot for this project.</translation>
    </message>
    <message>
        <source>Browser / OS</source>
        <translation>Browser / OS</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Context updated</source>
        <translation>Context updated</translation>
    </message>
    <message>
        <source>Conversation changed. Refresh the suggestion.</source>
        <translation>Conversation changed. Refresh the suggestion.</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</source>
        <translation>Copilot searches the project&apos;s published articles and resolved conversations. Sanitized text is processed by the outside knowledge-search provider.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy IP address</source>
        <translation>Copy IP address</translation>
    </message>
    <message>
        <source>Could not generate a reply. Try again.</source>
        <translation>Could not generate a reply. Try again.</translation>
    </message>
    <message>
        <source>Could not load application data</source>
        <translation>Could not load application data</translation>
    </message>
    <message>
        <source>Could not load copilot</source>
        <translation>Could not load copilot</translation>
    </message>
    <message>
        <source>Could not open link</source>
        <translation>Could not open link</translation>
    </message>
    <message>
        <source>Could not save copilot settings</source>
        <translation>Could not save copilot settings</translation>
    </message>
    <message>
        <source>Current conversation</source>
        <translation>Current conversation</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Current page</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Customer ID</translation>
    </message>
    <message>
        <source>Customer name</source>
        <translation>Customer name</translation>
    </message>
    <message>
        <source>Data updated at {time}</source>
        <translation>Data updated at {time}</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Diagnostic analysis</source>
        <translation>Diagnostic analysis</translation>
    </message>
    <message>
        <source>Download report</source>
        <translation>Download report</translation>
    </message>
    <message>
        <source>Enable copilot for this project</source>
        <translation>Enable copilot for this project</translation>
    </message>
    <message>
        <source>External conversation ID</source>
        <translation>External conversation ID</translation>
    </message>
    <message>
        <source>Files not analyzed (text and JSON diagnostics only)</source>
        <translation>Files not analyzed (text and JSON diagnostics only)</translation>
    </message>
    <message>
        <source>First IP address</source>
        <translation>First IP address</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>First visit</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Hypothesis · needs verification</source>
        <translation>Hypothesis · needs verification</translation>
    </message>
    <message>
        <source>IP Geolocation by DB-IP</source>
        <translation>IP Geolocation by DB-IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Insert as note</source>
        <translation>Insert as note</translation>
    </message>
    <message>
        <source>Inserted text remains a draft. Only you can send it.</source>
        <translation>Inserted text remains a draft. Only you can send it.</translation>
    </message>
    <message>
        <source>Link is unavailable</source>
        <translation>Link is unavailable</translation>
    </message>
    <message>
        <source>MAX user ID</source>
        <translation>MAX user ID</translation>
    </message>
    <message>
        <source>Network and location</source>
        <translation>Network and location</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>No supporting articles found.</source>
        <translation>No supporting articles found.</translation>
    </message>
    <message>
        <source>No supporting conversations found.</source>
        <translation>No supporting conversations found.</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Open article</source>
        <translation>Open article</translation>
    </message>
    <message>
        <source>Open conversation</source>
        <translation>Open conversation</translation>
    </message>
    <message>
        <source>Open in application</source>
        <translation>Open in application</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Open report</translation>
    </message>
    <message>
        <source>Operator actions</source>
        <translation>Operator actions</translation>
    </message>
    <message>
        <source>Recipient</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Refresh suggestion</source>
        <translation>Refresh suggestion</translation>
    </message>
    <message>
        <source>Reply to customer</source>
        <translation>Reply to customer</translation>
    </message>
    <message>
        <source>Reply-To</source>
        <translation>Reply-To</translation>
    </message>
    <message>
        <source>Resolved conversation</source>
        <translation>Resolved conversation</translation>
    </message>
    <message>
        <source>Resolved status does not confirm a successful solution.</source>
        <translation>Resolved status does not confirm a successful solution.</translation>
    </message>
    <message>
        <source>Semantic search is temporarily unavailable. Using exact-word search.</source>
        <translation>Semantic search is temporarily unavailable. Using exact-word search.</translation>
    </message>
    <message>
        <source>Send this action request to the connected application?</source>
        <translation>Send this action request to the connected application?</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Sending address</source>
        <translation>Sending address</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Similar conversation</source>
        <translation>Similar conversation</translation>
    </message>
    <message>
        <source>Similar conversations</source>
        <translation>Similar conversations</translation>
    </message>
    <message>
        <source>Source not provided</source>
        <translation>Source not provided</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subscription link</source>
        <translation>Subscription link</translation>
    </message>
    <message>
        <source>Telegram user ID</source>
        <translation>Telegram user ID</translation>
    </message>
    <message>
        <source>The project index is being prepared. Only available sources are used.</source>
        <translation>The project index is being prepared. Only available sources are used.</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>To</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>VK user ID</source>
        <translation>VK user ID</translation>
    </message>
    <message>
        <source>Visitor context will appear after their next widget visit.</source>
        <translation>Visitor context will appear after their next widget visit.</translation>
    </message>
    <message>
        <source>WWChat user ID</source>
        <translation>WWChat user ID</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>My templates</source>
        <translation>My templates</translation>
    </message>
    <message>
        <source>Find a template…</source>
        <translation>Find a template…</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Save changes or discard this draft.</source>
        <translation>Save changes or discard this draft.</translation>
    </message>
    <message>
        <source>Edit reply template</source>
        <translation>Edit reply template</translation>
    </message>
    <message>
        <source>New reply template</source>
        <translation>New reply template</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>Refresh the preview after editing the template.</source>
        <translation>Refresh the preview after editing the template.</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Preview project</source>
        <translation>Preview project</translation>
    </message>
    <message>
        <source>Project variables</source>
        <translation>Project variables</translation>
    </message>
    <message>
        <source>Insert variable</source>
        <translation>Insert variable</translation>
    </message>
    <message>
        <source>Applies to</source>
        <translation>Applies to</translation>
    </message>
    <message>
        <source>All available projects</source>
        <translation>All available projects</translation>
    </message>
    <message>
        <source>Selected projects</source>
        <translation>Selected projects</translation>
    </message>
    <message>
        <source>Project access</source>
        <translation>Project access</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Delete reply template?</source>
        <translation>Delete reply template?</translation>
    </message>
    <message>
        <source>Reply text</source>
        <translation>Reply text</translation>
    </message>
    <message>
        <source>The operator can edit this text before sending.</source>
        <translation>The operator can edit this text before sending.</translation>
    </message>
    <message>
        <source>Values are resolved when inserting the template into a conversation.</source>
        <translation>Values are resolved when inserting the template into a conversation.</translation>
    </message>
    <message>
        <source>No reply templates yet</source>
        <translation>No reply templates yet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Select a project to preview variables.</source>
        <translation>Select a project to preview variables.</translation>
    </message>
    <message>
        <source>Customer conversation</source>
        <translation>Customer conversation</translation>
    </message>
    <message>
        <source>Find a customer</source>
        <translation>Find a customer</translation>
    </message>
    <message>
        <source>No conversations available for preview.</source>
        <translation>No conversations available for preview.</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Refresh data</translation>
    </message>
    <message>
        <source>Variables filled</source>
        <translation>Variables filled</translation>
    </message>
    <message>
        <source>Data retrieved at</source>
        <translation>Data retrieved at</translation>
    </message>
    <message>
        <source>Choose an object or refresh the source data.</source>
        <translation>Choose an object or refresh the source data.</translation>
    </message>
    <message>
        <source>Could not load template variables</source>
        <translation>Could not load template variables</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Select a project</source>
        <translation>Select a project</translation>
    </message>
    <message>
        <source>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</source>
        <translation>Enter a title, reply text (up to 8000 bytes), and an optional /shortcut</translation>
    </message>
    <message>
        <source>This shortcut is already used by another template</source>
        <translation>This shortcut is already used by another template</translation>
    </message>
    <message>
        <source>Only the workspace owner can manage shared templates</source>
        <translation>Only the workspace owner can manage shared templates</translation>
    </message>
    <message>
        <source>Choose all projects or at least one project</source>
        <translation>Choose all projects or at least one project</translation>
    </message>
    <message>
        <source>This template changed. Reload before saving.</source>
        <translation>This template changed. Reload before saving.</translation>
    </message>
    <message>
        <source>Customer e-mail</source>
        <translation>Customer e-mail</translation>
    </message>
    <message>
        <source>Operator name</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Remote assistance</source>
        <translation>Remote assistance</translation>
    </message>
    <message>
        <source>Request screen sharing</source>
        <translation>Request screen sharing</translation>
    </message>
    <message>
        <source>Do not close automatically</source>
        <translation>Do not close automatically</translation>
    </message>
    <message>
        <source>Resume automatic closure</source>
        <translation>Resume automatic closure</translation>
    </message>
    <message>
        <source>Move to service mail</source>
        <translation>Move to service mail</translation>
    </message>
    <message>
        <source>Forward messages</source>
        <translation>Forward messages</translation>
    </message>
    <message>
        <source>Copy conversation link</source>
        <translation>Copy conversation link</translation>
    </message>
    <message>
        <source>Resolve</source>
        <translation>Resolve</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reopen</translation>
    </message>
    <message>
        <source>Take conversation</source>
        <translation>Take conversation</translation>
    </message>
    <message>
        <source>Assign conversation</source>
        <translation>Assign conversation</translation>
    </message>
    <message>
        <source>Block customer</source>
        <translation>Block customer</translation>
    </message>
    <message>
        <source>Unblock customer</source>
        <translation>Unblock customer</translation>
    </message>
    <message>
        <source>Conversation actions</source>
        <translation>Conversation actions</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copied</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>New messages and notifications are disabled</source>
        <translation>New messages and notifications are disabled</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Unblock</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Show quote and signature</source>
        <translation>Show quote and signature</translation>
    </message>
    <message>
        <source>Hide quote and signature</source>
        <translation>Hide quote and signature</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Translated</source>
        <translation>Translated</translation>
    </message>
    <message>
        <source>Sent translation</source>
        <translation>Sent translation</translation>
    </message>
    <message>
        <source>Block customer?</source>
        <translation>Block customer?</translation>
    </message>
    <message>
        <source>Unblock customer?</source>
        <translation>Unblock customer?</translation>
    </message>
    <message>
        <source>Only future messages will be received. Previously ignored messages will not appear.</source>
        <translation>Only future messages will be received. Previously ignored messages will not appear.</translation>
    </message>
    <message>
        <source>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</source>
        <translation>New messages and attachments from this customer will not reach Quorvia. History will be kept and the conversation will be resolved.</translation>
    </message>
    <message>
        <source>Applies to this connection. The customer will not be notified.</source>
        <translation>Applies to this connection. The customer will not be notified.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Reply language</source>
        <translation>Reply language</translation>
    </message>
    <message>
        <source>Move correspondence?</source>
        <translation>Move correspondence?</translation>
    </message>
    <message>
        <source>Always send mail from {sender} here</source>
        <translation>Always send mail from {sender} here</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Customer ratings</source>
        <translation>Customer ratings</translation>
    </message>
    <message>
        <source>No customer ratings yet</source>
        <translation>No customer ratings yet</translation>
    </message>
    <message numerus="yes">
        <source>{percent}% positive · {count} ratings</source>
        <translation>
            <numerusform>{percent}% positive · %n rating</numerusform>
            <numerusform>{percent}% positive · %n ratings</numerusform>
        </translation>
    </message>
    <message>
        <source>Only submitted ratings are counted</source>
        <translation>Only submitted ratings are counted</translation>
    </message>
    <message>
        <source>Showing the latest 50 ratings</source>
        <translation>Showing the latest 50 ratings</translation>
    </message>
    <message>
        <source>No projects</source>
        <translation>No projects</translation>
    </message>
    <message>
        <source>Conversation closed automatically</source>
        <translation>Conversation closed automatically</translation>
    </message>
    <message>
        <source>{name} blocked the customer</source>
        <translation>{name} blocked the customer</translation>
    </message>
    <message>
        <source>{name} unblocked the customer</source>
        <translation>{name} unblocked the customer</translation>
    </message>
    <message>
        <source>Assigned to {name}</source>
        <translation>Assigned to {name}</translation>
    </message>
    <message>
        <source>{name} resolved the conversation</source>
        <translation>{name} resolved the conversation</translation>
    </message>
    <message>
        <source>Conversation reopened</source>
        <translation>Conversation reopened</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Edited</translation>
    </message>
    <message>
        <source>The customer blocked the bot</source>
        <translation>The customer blocked the bot</translation>
    </message>
    <message>
        <source>Accepted by Meta</source>
        <translation>Accepted by Meta</translation>
    </message>
    <message>
        <source>Delivered</source>
        <translation>Delivered</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Meta delivery failed</source>
        <translation>Meta delivery failed</translation>
    </message>
    <message>
        <source>Meta delivery unconfirmed</source>
        <translation>Meta delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to Meta…</source>
        <translation>Sending to Meta…</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Email sent</translation>
    </message>
    <message>
        <source>Email delivery failed</source>
        <translation>Email delivery failed</translation>
    </message>
    <message>
        <source>Email sending unconfirmed</source>
        <translation>Email sending unconfirmed</translation>
    </message>
    <message>
        <source>Sending email…</source>
        <translation>Sending email…</translation>
    </message>
    <message>
        <source>Sent from {page}</source>
        <translation>Sent from {page}</translation>
    </message>
    <message>
        <source>Internal note · only your team</source>
        <translation>Internal note · only your team</translation>
    </message>
    <message>
        <source>Retry email</source>
        <translation>Retry email</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Message actions</source>
        <translation>Message actions</translation>
    </message>
    <message>
        <source>Edit message</source>
        <translation>Edit message</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Sending could not be confirmed. Retrying may deliver a duplicate email.</source>
        <translation>Sending could not be confirmed. Retrying may deliver a duplicate email.</translation>
    </message>
    <message>
        <source>Send again</source>
        <translation>Send again</translation>
    </message>
    <message>
        <source>Accepted by Telegram</source>
        <translation>Accepted by Telegram</translation>
    </message>
    <message>
        <source>Telegram delivery failed</source>
        <translation>Telegram delivery failed</translation>
    </message>
    <message>
        <source>Telegram delivery unconfirmed</source>
        <translation>Telegram delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to Telegram…</source>
        <translation>Sending to Telegram…</translation>
    </message>
    <message>
        <source>Accepted by Avito</source>
        <translation>Accepted by Avito</translation>
    </message>
    <message>
        <source>Avito delivery failed</source>
        <translation>Avito delivery failed</translation>
    </message>
    <message>
        <source>Avito delivery unconfirmed</source>
        <translation>Avito delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to Avito…</source>
        <translation>Sending to Avito…</translation>
    </message>
    <message>
        <source>Accepted by VK</source>
        <translation>Accepted by VK</translation>
    </message>
    <message>
        <source>VK delivery failed</source>
        <translation>VK delivery failed</translation>
    </message>
    <message>
        <source>VK delivery unconfirmed</source>
        <translation>VK delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to VK…</source>
        <translation>Sending to VK…</translation>
    </message>
    <message>
        <source>Accepted by MAX</source>
        <translation>Accepted by MAX</translation>
    </message>
    <message>
        <source>MAX delivery failed</source>
        <translation>MAX delivery failed</translation>
    </message>
    <message>
        <source>MAX delivery unconfirmed</source>
        <translation>MAX delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to MAX…</source>
        <translation>Sending to MAX…</translation>
    </message>
    <message>
        <source>Accepted by WWChat</source>
        <translation>Accepted by WWChat</translation>
    </message>
    <message>
        <source>WWChat delivery failed</source>
        <translation>WWChat delivery failed</translation>
    </message>
    <message>
        <source>WWChat delivery unconfirmed</source>
        <translation>WWChat delivery unconfirmed</translation>
    </message>
    <message>
        <source>Sending to WWChat…</source>
        <translation>Sending to WWChat…</translation>
    </message>
    <message>
        <source>Open image</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Retry transcription</source>
        <translation>Retry transcription</translation>
    </message>
    <message>
        <source>Voice transcription is unavailable</source>
        <translation>Voice transcription is unavailable</translation>
    </message>
    <message>
        <source>No speech detected</source>
        <translation>No speech detected</translation>
    </message>
    <message>
        <source>Transcribing voice…</source>
        <translation>Transcribing voice…</translation>
    </message>
    <message>
        <source>Downloading attachment…</source>
        <translation>Downloading attachment…</translation>
    </message>
    <message>
        <source>Could not download attachment</source>
        <translation>Could not download attachment</translation>
    </message>
    <message>
        <source>Could not play voice message</source>
        <translation>Could not play voice message</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Previous image</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Next image</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Resolved · a new message will reopen this conversation.</source>
        <translation>Resolved · a new message will reopen this conversation.</translation>
    </message>
    <message numerus="yes">
        <source>{count} selected messages</source>
        <translation>
            <numerusform>%n selected message</numerusform>
            <numerusform>%n selected messages</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel forwarding</source>
        <translation>Cancel forwarding</translation>
    </message>
    <message>
        <source>Send a copy to a team chat. The customer will not see it.</source>
        <translation>Send a copy to a team chat. The customer will not see it.</translation>
    </message>
    <message>
        <source>Messages to forward</source>
        <translation>Messages to forward</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Forward to</translation>
    </message>
    <message>
        <source>Find a chat</source>
        <translation>Find a chat</translation>
    </message>
    <message>
        <source>No chats found</source>
        <translation>No chats found</translation>
    </message>
    <message>
        <source>Personal chat</source>
        <translation>Personal chat</translation>
    </message>
    <message>
        <source>Group chat</source>
        <translation>Group chat</translation>
    </message>
    <message>
        <source>Comment (optional)</source>
        <translation>Comment (optional)</translation>
    </message>
    <message>
        <source>Participants see the forwarded content. Source conversation access follows project permissions.</source>
        <translation>Participants see the forwarded content. Source conversation access follows project permissions.</translation>
    </message>
    <message>
        <source>Choose a chat</source>
        <translation>Choose a chat</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Sending…</translation>
    </message>
    <message>
        <source>Could not load team</source>
        <translation>Could not load team</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message>
        <source>Quorvia is up to date.</source>
        <translation>Quorvia is up to date.</translation>
    </message>
    <message>
        <source>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</source>
        <translation>A new version of Quorvia is ready. Choose Restart to update in the tray menu to install it now, or it is installed when Quorvia next starts.</translation>
    </message>
    <message>
        <source>Restart to update</source>
        <translation>Restart to update</translation>
    </message>
    <message>
        <source>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</source>
        <translation>Quorvia cannot restart during a call or remote assistance. Choose Restart to update again when it has ended.</translation>
    </message>
    <message>
        <source>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</source>
        <translation>Quorvia was installed with the system&apos;s package manager, which keeps it up to date.</translation>
    </message>
    <message>
        <source>Quorvia could not update itself. Try again later.</source>
        <translation>Quorvia could not update itself. Try again later.</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>New chat</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Search chats</translation>
    </message>
    <message>
        <source>Select a team chat</source>
        <translation>Select a team chat</translation>
    </message>
    <message>
        <source>Start a conversation with your team</source>
        <translation>Start a conversation with your team</translation>
    </message>
    <message>
        <source>Load earlier messages</source>
        <translation>Load earlier messages</translation>
    </message>
    <message>
        <source>Team chat not found</source>
        <translation>Team chat not found</translation>
    </message>
    <message>
        <source>Could not load messages</source>
        <translation>Could not load messages</translation>
    </message>
    <message>
        <source>Beginning of conversation</source>
        <translation>Beginning of conversation</translation>
    </message>
    <message>
        <source>Message to team</source>
        <translation>Message to team</translation>
    </message>
    <message>
        <source>New team chat</source>
        <translation>New team chat</translation>
    </message>
    <message>
        <source>Chat participants</source>
        <translation>Chat participants</translation>
    </message>
    <message>
        <source>Chat name</source>
        <translation>Chat name</translation>
    </message>
    <message>
        <source>Find a colleague</source>
        <translation>Find a colleague</translation>
    </message>
    <message>
        <source>Create chat</source>
        <translation>Create chat</translation>
    </message>
    <message>
        <source>Enter a chat name</source>
        <translation>Enter a chat name</translation>
    </message>
    <message>
        <source>Choose chat participants</source>
        <translation>Choose chat participants</translation>
    </message>
    <message>
        <source>Only the chat creator or administrator can edit participants</source>
        <translation>Only the chat creator or administrator can edit participants</translation>
    </message>
    <message>
        <source>Forwarded from conversation</source>
        <translation>Forwarded from conversation</translation>
    </message>
    <message>
        <source>Remove attachment</source>
        <translation>Remove attachment</translation>
    </message>
    <message numerus="yes">
        <source>{count} participants</source>
        <translation>
            <numerusform>%n participant</numerusform>
            <numerusform>%n participants</numerusform>
        </translation>
    </message>
    <message>
        <source>No project access</source>
        <translation>No project access</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 project</translation>
    </message>
    <message>
        <source>Expires: {date}</source>
        <translation>Expires: {date}</translation>
    </message>
    <message>
        <source>Awaiting review</source>
        <translation>Awaiting review</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>Withdrawn</source>
        <translation>Withdrawn</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message>
        <source>Delivery needs review</source>
        <translation>Delivery needs review</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Not queued</translation>
    </message>
    <message>
        <source>Choose a decision and enter a reason of 3–2000 characters</source>
        <translation>Choose a decision and enter a reason of 3–2000 characters</translation>
    </message>
    <message>
        <source>Enter valid grant limits</source>
        <translation>Enter valid grant limits</translation>
    </message>
    <message>
        <source>Including new projects</source>
        <translation>Including new projects</translation>
    </message>
    <message>
        <source>Selected projects only</source>
        <translation>Selected projects only</translation>
    </message>
    <message>
        <source>Find a project…</source>
        <translation>Find a project…</translation>
    </message>
    <message>
        <source>No projects found</source>
        <translation>No projects found</translation>
    </message>
    <message>
        <source>No projects selected. This operator cannot view conversations or receive notifications.</source>
        <translation>No projects selected. This operator cannot view conversations or receive notifications.</translation>
    </message>
    <message>
        <source>Conversations and notifications are limited to accessible projects.</source>
        <translation>Conversations and notifications are limited to accessible projects.</translation>
    </message>
    <message>
        <source>Removing access returns assigned active conversations to the queue.</source>
        <translation>Removing access returns assigned active conversations to the queue.</translation>
    </message>
    <message>
        <source>Invite a new operator</source>
        <translation>Invite a new operator</translation>
    </message>
    <message>
        <source>Operator email</source>
        <translation>Operator email</translation>
    </message>
    <message>
        <source>Send invitation</source>
        <translation>Send invitation</translation>
    </message>
    <message>
        <source>Your team</source>
        <translation>Your team</translation>
    </message>
    <message>
        <source>Operator groups</source>
        <translation>Operator groups</translation>
    </message>
    <message>
        <source>Invite operator</source>
        <translation>Invite operator</translation>
    </message>
    <message>
        <source>Operators and project access</source>
        <translation>Operators and project access</translation>
    </message>
    <message>
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
    <message>
        <source>Pending invitations</source>
        <translation>Pending invitations</translation>
    </message>
    <message>
        <source>No pending invitations.</source>
        <translation>No pending invitations.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revoke</translation>
    </message>
    <message>
        <source>Project access saved.</source>
        <translation>Project access saved.</translation>
    </message>
    <message>
        <source>Invitation revoked.</source>
        <translation>Invitation revoked.</translation>
    </message>
    <message>
        <source>Invitation email queued.</source>
        <translation>Invitation email queued.</translation>
    </message>
    <message>
        <source>Operator group</source>
        <translation>Operator group</translation>
    </message>
    <message>
        <source>Groups route conversations. Project access is checked separately.</source>
        <translation>Groups route conversations. Project access is checked separately.</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Add group</translation>
    </message>
    <message>
        <source>Create groups such as Managers, Consultants or Technical specialists.</source>
        <translation>Create groups such as Managers, Consultants or Technical specialists.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit {name}</source>
        <translation>Edit {name}</translation>
    </message>
    <message>
        <source>Platform administration</source>
        <translation>Platform administration</translation>
    </message>
    <message>
        <source>No applications match this filter.</source>
        <translation>No applications match this filter.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Approval limits</source>
        <translation>Approval limits</translation>
    </message>
    <message>
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message>
        <source>Storage (GB)</source>
        <translation>Storage (GB)</translation>
    </message>
    <message>
        <source>Monthly AI credits</source>
        <translation>Monthly AI credits</translation>
    </message>
    <message>
        <source>Decision reason</source>
        <translation>Decision reason</translation>
    </message>
    <message>
        <source>The reason is visible to the applicant.</source>
        <translation>The reason is visible to the applicant.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>View application</source>
        <translation>View application</translation>
    </message>
    <message>
        <source>Approve application?</source>
        <translation>Approve application?</translation>
    </message>
    <message>
        <source>Reject application?</source>
        <translation>Reject application?</translation>
    </message>
    <message>
        <source>Confirm decision</source>
        <translation>Confirm decision</translation>
    </message>
    <message>
        <source>12 months</source>
        <translation>12 months</translation>
    </message>
    <message>
        <source>6 months</source>
        <translation>6 months</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>Applicant</translation>
    </message>
    <message>
        <source>Free programme</source>
        <translation>Free programme</translation>
    </message>
    <message>
        <source>Website, bot or app</source>
        <translation>Website, bot or app</translation>
    </message>
    <message>
        <source>About the project</source>
        <translation>About the project</translation>
    </message>
    <message>
        <source>Monetization plans</source>
        <translation>Monetization plans</translation>
    </message>
    <message>
        <source>Requested resources</source>
        <translation>Requested resources</translation>
    </message>
    <message>
        <source>Requests per month</source>
        <translation>Requests per month</translation>
    </message>
    <message>
        <source>Owner notification</source>
        <translation>Owner notification</translation>
    </message>
    <message>
        <source>Application receipt email</source>
        <translation>Application receipt email</translation>
    </message>
    <message>
        <source>Decision email</source>
        <translation>Decision email</translation>
    </message>
    <message>
        <source>Without monetization</source>
        <translation>Without monetization</translation>
    </message>
    <message>
        <source>Noncommercial</source>
        <translation>Noncommercial</translation>
    </message>
    <message>
        <source>Decision history</source>
        <translation>Decision history</translation>
    </message>
    <message>
        <source>You cannot review an application from your own workspace</source>
        <translation>You cannot review an application from your own workspace</translation>
    </message>
    <message>
        <source>The project is archived</source>
        <translation>The project is archived</translation>
    </message>
    <message numerus="yes">
        <source>{count} projects</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Members: {count}</source>
        <translation>
            <numerusform>Members: %n</numerusform>
            <numerusform>Members: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Project access saved. Conversations returned to queue: {count}</source>
        <translation>
            <numerusform>Project access saved. Conversations returned to queue: %n</numerusform>
            <numerusform>Project access saved. Conversations returned to queue: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Appearance is saved on this device</source>
        <translation>Appearance is saved on this device</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Personal details</translation>
    </message>
    <message>
        <source>Personal details and preferences</source>
        <translation>Personal details and preferences</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Team name</translation>
    </message>
    <message>
        <source>Visible only to teammates</source>
        <translation>Visible only to teammates</translation>
    </message>
    <message>
        <source>Name for customers</source>
        <translation>Name for customers</translation>
    </message>
    <message>
        <source>Shown in messages and operator status</source>
        <translation>Shown in messages and operator status</translation>
    </message>
    <message>
        <source>How customers see you</source>
        <translation>How customers see you</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Your public name also updates in conversation history.</source>
        <translation>Your public name also updates in conversation history.</translation>
    </message>
    <message>
        <source>Translation language</source>
        <translation>Translation language</translation>
    </message>
    <message>
        <source>Use interface language</source>
        <translation>Use interface language</translation>
    </message>
    <message>
        <source>Legal documents</source>
        <translation>Legal documents</translation>
    </message>
    <message>
        <source>Refund &amp; Cancellation Policy</source>
        <translation>Refund &amp; Cancellation Policy</translation>
    </message>
    <message>
        <source>Notification hours</source>
        <translation>Notification hours</translation>
    </message>
    <message>
        <source>Push notifications are sent only during workspace working hours and your personal notification hours.</source>
        <translation>Push notifications are sent only during workspace working hours and your personal notification hours.</translation>
    </message>
    <message>
        <source>AI agents · MCP</source>
        <translation>AI agents · MCP</translation>
    </message>
    <message>
        <source>Account management</source>
        <translation>Account management</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>This cannot be undone. Your profile, sessions and your operator messages will be removed.</source>
        <translation>This cannot be undone. Your profile, sessions and your operator messages will be removed.</translation>
    </message>
    <message>
        <source>Workspaces that will also be deleted:</source>
        <translation>Workspaces that will also be deleted:</translation>
    </message>
    <message>
        <source>I understand that these workspaces and all their conversations will be permanently deleted.</source>
        <translation>I understand that these workspaces and all their conversations will be permanently deleted.</translation>
    </message>
    <message>
        <source>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</source>
        <translation>Other workspaces remain. Backups expire within 15 days; security logs within 30 days.</translation>
    </message>
    <message>
        <source>Confirm your email</source>
        <translation>Confirm your email</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>Delete permanently</source>
        <translation>Delete permanently</translation>
    </message>
    <message>
        <source>Names must contain 1 to 80 characters without control characters</source>
        <translation>Names must contain 1 to 80 characters without control characters</translation>
    </message>
    <message>
        <source>Enter your email and current password</source>
        <translation>Enter your email and current password</translation>
    </message>
    <message>
        <source>Please confirm deletion of the listed workspaces</source>
        <translation>Please confirm deletion of the listed workspaces</translation>
    </message>
    <message>
        <source>No unsaved changes</source>
        <translation>No unsaved changes</translation>
    </message>
    <message>
        <source>Configure schedule</source>
        <translation>Configure schedule</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Enter a valid time zone and times in HH:MM format</source>
        <translation>Enter a valid time zone and times in HH:MM format</translation>
    </message>
    <message>
        <source>Save working hours</source>
        <translation>Save working hours</translation>
    </message>
    <message>
        <source>Save notification hours</source>
        <translation>Save notification hours</translation>
    </message>
    <message>
        <source>Search time zones…</source>
        <translation>Search time zones…</translation>
    </message>
    <message>
        <source>No time zones found</source>
        <translation>No time zones found</translation>
    </message>
    <message>
        <source>The system&apos;s time zone list is missing, so only common time zones are offered.</source>
        <translation>The system&apos;s time zone list is missing, so only common time zones are offered.</translation>
    </message>
    <message>
        <source>Kaliningrad</source>
        <translation>Kaliningrad</translation>
    </message>
    <message>
        <source>Moscow</source>
        <translation>Moscow</translation>
    </message>
    <message>
        <source>Samara</source>
        <translation>Samara</translation>
    </message>
    <message>
        <source>Yekaterinburg</source>
        <translation>Yekaterinburg</translation>
    </message>
    <message>
        <source>Omsk</source>
        <translation>Omsk</translation>
    </message>
    <message>
        <source>Novosibirsk</source>
        <translation>Novosibirsk</translation>
    </message>
    <message>
        <source>Krasnoyarsk</source>
        <translation>Krasnoyarsk</translation>
    </message>
    <message>
        <source>Irkutsk</source>
        <translation>Irkutsk</translation>
    </message>
    <message>
        <source>Yakutsk</source>
        <translation>Yakutsk</translation>
    </message>
    <message>
        <source>Vladivostok</source>
        <translation>Vladivostok</translation>
    </message>
    <message>
        <source>Magadan</source>
        <translation>Magadan</translation>
    </message>
    <message>
        <source>Kamchatka</source>
        <translation>Kamchatka</translation>
    </message>
    <message>
        <source>Invalid authorization address</source>
        <translation>Invalid authorization address</translation>
    </message>
    <message>
        <source>Telegram notifications</source>
        <translation>Telegram notifications</translation>
    </message>
    <message>
        <source>MAX notifications</source>
        <translation>MAX notifications</translation>
    </message>
    <message>
        <source>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</source>
        <translation>Receive notifications in Telegram without installing the Quorvia app. Read customer messages and attachments, and reply directly in Telegram.</translation>
    </message>
    <message>
        <source>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</source>
        <translation>Receive notifications in MAX without installing the Quorvia app. Read customer messages and attachments, and reply directly in MAX.</translation>
    </message>
    <message>
        <source>Disconnect Telegram</source>
        <translation>Disconnect Telegram</translation>
    </message>
    <message>
        <source>Disconnect MAX</source>
        <translation>Disconnect MAX</translation>
    </message>
    <message>
        <source>Connect Telegram</source>
        <translation>Connect Telegram</translation>
    </message>
    <message>
        <source>Connect MAX</source>
        <translation>Connect MAX</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your Telegram account.</source>
        <translation>Open the bot, press Start, then return here to confirm your Telegram account.</translation>
    </message>
    <message>
        <source>Open the bot, press Start, then return here to confirm your MAX account.</source>
        <translation>Open the bot, press Start, then return here to confirm your MAX account.</translation>
    </message>
    <message>
        <source>Telegram account</source>
        <translation>Telegram account</translation>
    </message>
    <message>
        <source>MAX account</source>
        <translation>MAX account</translation>
    </message>
    <message>
        <source>Confirm this Telegram account</source>
        <translation>Confirm this Telegram account</translation>
    </message>
    <message>
        <source>Confirm this MAX account</source>
        <translation>Confirm this MAX account</translation>
    </message>
    <message>
        <source>Open Telegram</source>
        <translation>Open Telegram</translation>
    </message>
    <message>
        <source>Open MAX</source>
        <translation>Open MAX</translation>
    </message>
    <message>
        <source>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</source>
        <translation>Your project access and notification hours apply. Use /stop in the bot or disconnect here to stop notifications.</translation>
    </message>
    <message>
        <source>Telegram notifications are not configured</source>
        <translation>Telegram notifications are not configured</translation>
    </message>
    <message>
        <source>MAX notifications are not configured</source>
        <translation>MAX notifications are not configured</translation>
    </message>
    <message>
        <source>Press Open Telegram below to continue.</source>
        <translation>Press Open Telegram below to continue.</translation>
    </message>
    <message>
        <source>Press Open MAX below to continue.</source>
        <translation>Press Open MAX below to continue.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Mark all as read</translation>
    </message>
    <message>
        <source>All caught up</source>
        <translation>All caught up</translation>
    </message>
    <message>
        <source>No notifications yet</source>
        <translation>No notifications yet</translation>
    </message>
    <message>
        <source>Could not load notifications</source>
        <translation>Could not load notifications</translation>
    </message>
    <message>
        <source>Could not update notifications</source>
        <translation>Could not update notifications</translation>
    </message>
    <message>
        <source>Customer is waiting for a reply</source>
        <translation>Customer is waiting for a reply</translation>
    </message>
    <message>
        <source>Visitor left the website</source>
        <translation>Visitor left the website</translation>
    </message>
    <message>
        <source>Response time exceeded</source>
        <translation>Response time exceeded</translation>
    </message>
    <message>
        <source>Notification actions</source>
        <translation>Notification actions</translation>
    </message>
    <message>
        <source>Notifications from the last 7 days</source>
        <translation>Notifications from the last 7 days</translation>
    </message>
    <message numerus="yes">
        <source>{count} h ago</source>
        <translation>
            <numerusform>%n h ago</numerusform>
            <numerusform>%n h ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unread notifications: {count}</source>
        <translation>
            <numerusform>Unread notifications: %n</numerusform>
            <numerusform>Unread notifications: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Incoming voice call</source>
        <translation>Incoming voice call</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>In call</source>
        <translation>In call</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Call ended</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>Call failed</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Recording saved</source>
        <translation>Recording saved</translation>
    </message>
    <message>
        <source>Recording incomplete</source>
        <translation>Recording incomplete</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Unmute</translation>
    </message>
    <message>
        <source>End call</source>
        <translation>End call</translation>
    </message>
    <message>
        <source>Decline call</source>
        <translation>Decline call</translation>
    </message>
    <message>
        <source>Answer call</source>
        <translation>Answer call</translation>
    </message>
    <message>
        <source>You</source>
        <translation>You</translation>
    </message>
    <message>
        <source>Shortcut: {shortcut}</source>
        <translation>Shortcut: {shortcut}</translation>
    </message>
    <message>
        <source>Go to the call: {shortcut}</source>
        <translation>Go to the call: {shortcut}</translation>
    </message>
    <message>
        <source>Could not connect the call</source>
        <translation>Could not connect the call</translation>
    </message>
    <message>
        <source>Billing and payments</source>
        <translation>Billing and payments</translation>
    </message>
    <message>
        <source>Billing</source>
        <translation>Billing</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Paid until {date}</source>
        <translation>Paid until {date}</translation>
    </message>
    <message>
        <source>Transition period</source>
        <translation>Transition period</translation>
    </message>
    <message>
        <source>Available through programme</source>
        <translation>Available through programme</translation>
    </message>
    <message>
        <source>Base workspace plan</source>
        <translation>Base workspace plan</translation>
    </message>
    <message>
        <source>Current plan</source>
        <translation>Current plan</translation>
    </message>
    <message>
        <source>Granted limits</source>
        <translation>Granted limits</translation>
    </message>
    <message>
        <source>Grant review</source>
        <translation>Grant review</translation>
    </message>
    <message numerus="yes">
        <source>{count} agents</source>
        <translation>
            <numerusform>%n agent</numerusform>
            <numerusform>%n agents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} AI credits</source>
        <translation>
            <numerusform>%n AI credit</numerusform>
            <numerusform>%n AI credits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} replies</source>
        <translation>
            <numerusform>%n reply</numerusform>
            <numerusform>%n replies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} resolutions have no operator attribution.</source>
        <translation>
            <numerusform>%n resolution has no operator attribution.</numerusform>
            <numerusform>%n resolutions have no operator attribution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} s</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{count} h</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>Yearly −15%</source>
        <translation>Yearly −15%</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Free: website, Telegram, WWChat and email forwarding.</source>
        <translation>Free: website, Telegram, WWChat and email forwarding.</translation>
    </message>
    <message>
        <source>All core features are included in paid plans. AI packages are provisional.</source>
        <translation>All core features are included in paid plans. AI packages are provisional.</translation>
    </message>
    <message>
        <source>Additional agent: {price}/month</source>
        <translation>Additional agent: {price}/month</translation>
    </message>
    <message>
        <source>Project without monetization</source>
        <translation>Project without monetization</translation>
    </message>
    <message>
        <source>Noncommercial project</source>
        <translation>Noncommercial project</translation>
    </message>
    <message>
        <source>All Business features free for 6 months</source>
        <translation>All Business features free for 6 months</translation>
    </message>
    <message>
        <source>All Business features free for one year</source>
        <translation>All Business features free for one year</translation>
    </message>
    <message>
        <source>By application · For the selected project</source>
        <translation>By application · For the selected project</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>per month</translation>
    </message>
    <message>
        <source>Billed yearly: {price}</source>
        <translation>Billed yearly: {price}</translation>
    </message>
    <message>
        <source>AI: trial package</source>
        <translation>AI: trial package</translation>
    </message>
    <message>
        <source>Unlimited conversations</source>
        <translation>Unlimited conversations</translation>
    </message>
    <message>
        <source>All available channels</source>
        <translation>All available channels</translation>
    </message>
    <message>
        <source>Renew</source>
        <translation>Renew</translation>
    </message>
    <message>
        <source>About this plan</source>
        <translation>About this plan</translation>
    </message>
    <message>
        <source>Free plan · 3 agents</source>
        <translation>Free plan · 3 agents</translation>
    </message>
    <message>
        <source>YOUR PAID PLAN</source>
        <translation>YOUR PAID PLAN</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>Manual renewal · No automatic charges</source>
        <translation>Manual renewal · No automatic charges</translation>
    </message>
    <message>
        <source>Last payment</source>
        <translation>Last payment</translation>
    </message>
    <message>
        <source>Renew {plan}</source>
        <translation>Renew {plan}</translation>
    </message>
    <message>
        <source>Business features</source>
        <translation>Business features</translation>
    </message>
    <message>
        <source>Transition until {date}</source>
        <translation>Transition until {date}</translation>
    </message>
    <message>
        <source>Available until {date}</source>
        <translation>Available until {date}</translation>
    </message>
    <message>
        <source>Business through the free programme</source>
        <translation>Business through the free programme</translation>
    </message>
    <message>
        <source>All Business features are included in your free programme.</source>
        <translation>All Business features are included in your free programme.</translation>
    </message>
    <message>
        <source>Business features apply only to the approved project.</source>
        <translation>Business features apply only to the approved project.</translation>
    </message>
    <message>
        <source>Programme benefits remain available alongside your paid plan.</source>
        <translation>Programme benefits remain available alongside your paid plan.</translation>
    </message>
    <message>
        <source>Choose a paid plan before the transition period ends.</source>
        <translation>Choose a paid plan before the transition period ends.</translation>
    </message>
    <message>
        <source>Payments are not available yet. Your current access will not change.</source>
        <translation>Payments are not available yet. Your current access will not change.</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Startup programme</source>
        <translation>Startup programme</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>AI credits</source>
        <translation>AI credits</translation>
    </message>
    <message>
        <source>Plan limits apply to new resources. AI credits are provisional and are not charged.</source>
        <translation>Plan limits apply to new resources. AI credits are provisional and are not charged.</translation>
    </message>
    <message>
        <source>Usage by project</source>
        <translation>Usage by project</translation>
    </message>
    <message>
        <source>Free project packages are accounted for separately.</source>
        <translation>Free project packages are accounted for separately.</translation>
    </message>
    <message>
        <source>Team chat files are included in workspace storage. Forwarded files are counted once.</source>
        <translation>Team chat files are included in workspace storage. Forwarded files are counted once.</translation>
    </message>
    <message>
        <source>AI requests during the period</source>
        <translation>AI requests during the period</translation>
    </message>
    <message>
        <source>These are provider requests, including retries, not billable credits.</source>
        <translation>These are provider requests, including retries, not billable credits.</translation>
    </message>
    <message>
        <source>Additional resources</source>
        <translation>Additional resources</translation>
    </message>
    <message>
        <source>AI packages and extra storage will be available when billing launches.</source>
        <translation>AI packages and extra storage will be available when billing launches.</translation>
    </message>
    <message>
        <source>Auto top-up is off</source>
        <translation>Auto top-up is off</translation>
    </message>
    <message>
        <source>Regular replies work without AI credits.</source>
        <translation>Regular replies work without AI credits.</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Terms</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Incoming translations</source>
        <translation>Incoming translations</translation>
    </message>
    <message>
        <source>Reply previews</source>
        <translation>Reply previews</translation>
    </message>
    <message>
        <source>AI suggestions</source>
        <translation>AI suggestions</translation>
    </message>
    <message>
        <source>AI consultant replies</source>
        <translation>AI consultant replies</translation>
    </message>
    <message>
        <source>AI reply checks</source>
        <translation>AI reply checks</translation>
    </message>
    <message>
        <source>Search history</source>
        <translation>Search history</translation>
    </message>
    <message>
        <source>Knowledge updates</source>
        <translation>Knowledge updates</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <source>No sales or payment collection yet</source>
        <translation>No sales or payment collection yet</translation>
    </message>
    <message>
        <source>No commercial activity</source>
        <translation>No commercial activity</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message>
        <source>I will report any start of monetization.</source>
        <translation>I will report any start of monetization.</translation>
    </message>
    <message>
        <source>Submit application</source>
        <translation>Submit application</translation>
    </message>
    <message>
        <source>The decision will appear here after review.</source>
        <translation>The decision will appear here after review.</translation>
    </message>
    <message>
        <source>This project has no sales, paid plans or payment collection.</source>
        <translation>This project has no sales, paid plans or payment collection.</translation>
    </message>
    <message>
        <source>This project has no commercial activity.</source>
        <translation>This project has no commercial activity.</translation>
    </message>
    <message>
        <source>Create a project before applying.</source>
        <translation>Create a project before applying.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Review takes up to 72 hours. We will email you the result.</source>
        <translation>Review takes up to 72 hours. We will email you the result.</translation>
    </message>
    <message>
        <source>Your application is awaiting review. The decision will appear here.</source>
        <translation>Your application is awaiting review. The decision will appear here.</translation>
    </message>
    <message>
        <source>Withdraw application</source>
        <translation>Withdraw application</translation>
    </message>
    <message>
        <source>What you get</source>
        <translation>What you get</translation>
    </message>
    <message>
        <source>All Business features</source>
        <translation>All Business features</translation>
    </message>
    <message>
        <source>Up to 15 agents</source>
        <translation>Up to 15 agents</translation>
    </message>
    <message>
        <source>Separate file and AI limits</source>
        <translation>Separate file and AI limits</translation>
    </message>
    <message>
        <source>6 months · Renewable</source>
        <translation>6 months · Renewable</translation>
    </message>
    <message>
        <source>One year · Renewable</source>
        <translation>One year · Renewable</translation>
    </message>
    <message>
        <source>The programme applies only to the selected project.</source>
        <translation>The programme applies only to the selected project.</translation>
    </message>
    <message>
        <source>After sales begin</source>
        <translation>After sales begin</translation>
    </message>
    <message>
        <source>30 days to choose a paid plan. Conversation history is preserved.</source>
        <translation>30 days to choose a paid plan. Conversation history is preserved.</translation>
    </message>
    <message>
        <source>Donations without paid benefits are allowed for noncommercial projects.</source>
        <translation>Donations without paid benefits are allowed for noncommercial projects.</translation>
    </message>
    <message>
        <source>Application history</source>
        <translation>Application history</translation>
    </message>
    <message>
        <source>Select a project.</source>
        <translation>Select a project.</translation>
    </message>
    <message>
        <source>Add a website, bot or app link.</source>
        <translation>Add a website, bot or app link.</translation>
    </message>
    <message>
        <source>Enter 10–4000 characters.</source>
        <translation>Enter 10–4000 characters.</translation>
    </message>
    <message>
        <source>Enter 3–2000 characters.</source>
        <translation>Enter 3–2000 characters.</translation>
    </message>
    <message>
        <source>Enter 1–10,000 agents.</source>
        <translation>Enter 1–10,000 agents.</translation>
    </message>
    <message>
        <source>Enter 0–10,000,000 requests per month.</source>
        <translation>Enter 0–10,000,000 requests per month.</translation>
    </message>
    <message>
        <source>Confirm both programme statements.</source>
        <translation>Confirm both programme statements.</translation>
    </message>
    <message>
        <source>Receipt issued</source>
        <translation>Receipt issued</translation>
    </message>
    <message>
        <source>Receipt from Paddle</source>
        <translation>Receipt from Paddle</translation>
    </message>
    <message>
        <source>Receipt needs attention</source>
        <translation>Receipt needs attention</translation>
    </message>
    <message>
        <source>Receipt is being prepared</source>
        <translation>Receipt is being prepared</translation>
    </message>
    <message>
        <source>Could not load billing</source>
        <translation>Could not load billing</translation>
    </message>
    <message>
        <source>Check the application fields and confirmations</source>
        <translation>Check the application fields and confirmations</translation>
    </message>
    <message>
        <source>Could not save application</source>
        <translation>Could not save application</translation>
    </message>
    <message>
        <source>Application request was already used</source>
        <translation>Application request was already used</translation>
    </message>
    <message>
        <source>A pending application already exists</source>
        <translation>A pending application already exists</translation>
    </message>
    <message>
        <source>Too many applications. Try again later.</source>
        <translation>Too many applications. Try again later.</translation>
    </message>
    <message>
        <source>Application is no longer pending</source>
        <translation>Application is no longer pending</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Website traffic, conversations and team performance</source>
        <translation>Website traffic, conversations and team performance</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Could not load analytics</source>
        <translation>Could not load analytics</translation>
    </message>
    <message>
        <source>New conversations</source>
        <translation>New conversations</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Open now</translation>
    </message>
    <message>
        <source>Current queue, regardless of period</source>
        <translation>Current queue, regardless of period</translation>
    </message>
    <message>
        <source>Resolved in period</source>
        <translation>Resolved in period</translation>
    </message>
    <message>
        <source>First reply · median</source>
        <translation>First reply · median</translation>
    </message>
    <message>
        <source>Conversations by day</source>
        <translation>Conversations by day</translation>
    </message>
    <message>
        <source>Website traffic</source>
        <translation>Website traffic</translation>
    </message>
    <message>
        <source>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</source>
        <translation>Visits end after 30 minutes without a tracked event. Visitors are approximate and counted separately for each website.</translation>
    </message>
    <message>
        <source>Page views</source>
        <translation>Page views</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visits</translation>
    </message>
    <message>
        <source>Website visitors</source>
        <translation>Website visitors</translation>
    </message>
    <message>
        <source>Visits with chat opened</source>
        <translation>Visits with chat opened</translation>
    </message>
    <message>
        <source>Visits with a message</source>
        <translation>Visits with a message</translation>
    </message>
    <message>
        <source>Visit-to-message conversion</source>
        <translation>Visit-to-message conversion</translation>
    </message>
    <message>
        <source>New visitors: {new}; returning: {returning}. Based on retained history.</source>
        <translation>New visitors: {new}; returning: {returning}. Based on retained history.</translation>
    </message>
    <message>
        <source>More traffic details</source>
        <translation>More traffic details</translation>
    </message>
    <message>
        <source>Popular pages · views</source>
        <translation>Popular pages · views</translation>
    </message>
    <message>
        <source>Campaigns · visits</source>
        <translation>Campaigns · visits</translation>
    </message>
    <message>
        <source>Websites · views</source>
        <translation>Websites · views</translation>
    </message>
    <message>
        <source>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</source>
        <translation>Collection starts with the updated widget. Blocked widgets and privacy opt-outs are excluded. Traffic details are retained for 100 days.</translation>
    </message>
    <message>
        <source>No website visits in this period.</source>
        <translation>No website visits in this period.</translation>
    </message>
    <message>
        <source>By channel</source>
        <translation>By channel</translation>
    </message>
    <message>
        <source>No conversations in this period.</source>
        <translation>No conversations in this period.</translation>
    </message>
    <message>
        <source>Automatic messages and internal notes are excluded from first reply time.</source>
        <translation>Automatic messages and internal notes are excluded from first reply time.</translation>
    </message>
    <message>
        <source>Each conversation is counted once per period when resolved. Response time includes non-working hours.</source>
        <translation>Each conversation is counted once per period when resolved. Response time includes non-working hours.</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>WWChat</source>
        <translation>WWChat</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>VK</translation>
    </message>
    <message>
        <source>Telegram Mini App</source>
        <translation>Telegram Mini App</translation>
    </message>
    <message>
        <source>Sources and landing pages</source>
        <translation>Sources and landing pages</translation>
    </message>
    <message>
        <source>Source → project and website → landing page</source>
        <translation>Source → project and website → landing page</translation>
    </message>
    <message>
        <source>Search sources</source>
        <translation>Search sources</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>Source type</translation>
    </message>
    <message>
        <source>All source types</source>
        <translation>All source types</translation>
    </message>
    <message>
        <source>Referral / campaign</source>
        <translation>Referral / campaign</translation>
    </message>
    <message>
        <source>Payment / sign-in</source>
        <translation>Payment / sign-in</translation>
    </message>
    <message>
        <source>Within the website</source>
        <translation>Within the website</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>Reset filters</source>
        <translation>Reset filters</translation>
    </message>
    <message>
        <source>No visits match these filters.</source>
        <translation>No visits match these filters.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Project / website</source>
        <translation>Project / website</translation>
    </message>
    <message>
        <source>Landing page</source>
        <translation>Landing page</translation>
    </message>
    <message>
        <source>{first}–{last} of {total}</source>
        <translation>{first}–{last} of {total}</translation>
    </message>
    <message>
        <source>{visits} visits · {converted} with a message</source>
        <translation>{visits} visits · {converted} with a message</translation>
    </message>
    <message>
        <source>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</source>
        <translation>Payment and sign-in domains are grouped by hostname. An unknown source may mean a direct visit or a missing referrer.</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>Action completed</source>
        <translation>Action completed</translation>
    </message>
    <message>
        <source>Action failed</source>
        <translation>Action failed</translation>
    </message>
    <message>
        <source>Action webhook URL</source>
        <translation>Action webhook URL</translation>
    </message>
    <message>
        <source>Actions are recorded in the activity log.</source>
        <translation>Actions are recorded in the activity log.</translation>
    </message>
    <message>
        <source>Add internal notes</source>
        <translation>Add internal notes</translation>
    </message>
    <message>
        <source>Administration · administrators only</source>
        <translation>Administration · administrators only</translation>
    </message>
    <message>
        <source>Agent activity</source>
        <translation>Agent activity</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>All events</translation>
    </message>
    <message>
        <source>All projects available to me</source>
        <translation>All projects available to me</translation>
    </message>
    <message>
        <source>An empty selection includes everyone with project access.</source>
        <translation>An empty selection includes everyone with project access.</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Analytics (administrators)</source>
        <translation>Analytics (administrators)</translation>
    </message>
    <message>
        <source>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</source>
        <translation>Analyze Pellorand reports from the past week. Find connection failure causes and propose replies.</translation>
    </message>
    <message>
        <source>Apply retention to all project events?</source>
        <translation>Apply retention to all project events?</translation>
    </message>
    <message>
        <source>Assigned to me</source>
        <translation>Assigned to me</translation>
    </message>
    <message>
        <source>Awaiting source result</source>
        <translation>Awaiting source result</translation>
    </message>
    <message>
        <source>Check result in source system</source>
        <translation>Check result in source system</translation>
    </message>
    <message>
        <source>Claim event</source>
        <translation>Claim event</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</source>
        <translation>Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.</translation>
    </message>
    <message>
        <source>Copy key</source>
        <translation>Copy key</translation>
    </message>
    <message>
        <source>Could not load MCP settings</source>
        <translation>Could not load MCP settings</translation>
    </message>
    <message>
        <source>Could not send action. Please retry.</source>
        <translation>Could not send action. Please retry.</translation>
    </message>
    <message>
        <source>Create a project, connect its channels and route requests to the technical support group.</source>
        <translation>Create a project, connect its channels and route requests to the technical support group.</translation>
    </message>
    <message>
        <source>Create key</source>
        <translation>Create key</translation>
    </message>
    <message>
        <source>Create source</source>
        <translation>Create source</translation>
    </message>
    <message>
        <source>Creating projects and workspace-wide changes require access to all projects.</source>
        <translation>Creating projects and workspace-wide changes require access to all projects.</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Daily digest</source>
        <translation>Daily digest</translation>
    </message>
    <message>
        <source>Days to keep events. Zero keeps all history.</source>
        <translation>Days to keep events. Zero keeps all history.</translation>
    </message>
    <message>
        <source>Deletion and key rotation</source>
        <translation>Deletion and key rotation</translation>
    </message>
    <message>
        <source>Email, knowledge base and settings</source>
        <translation>Email, knowledge base and settings</translation>
    </message>
    <message>
        <source>Event retention</source>
        <translation>Event retention</translation>
    </message>
    <message>
        <source>Event sources</source>
        <translation>Event sources</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>Events API guide</source>
        <translation>Events API guide</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expires</translation>
    </message>
    <message>
        <source>Failed callbacks</source>
        <translation>Failed callbacks</translation>
    </message>
    <message>
        <source>Hide activity</source>
        <translation>Hide activity</translation>
    </message>
    <message>
        <source>I saved the key</source>
        <translation>I saved the key</translation>
    </message>
    <message>
        <source>Immediate notifications</source>
        <translation>Immediate notifications</translation>
    </message>
    <message>
        <source>Including future projects</source>
        <translation>Including future projects</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Integrations, fields and webhooks</source>
        <translation>Integrations, fields and webhooks</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Last used</translation>
    </message>
    <message>
        <source>MCP server</source>
        <translation>MCP server</translation>
    </message>
    <message>
        <source>Migration and setup</source>
        <translation>Migration and setup</translation>
    </message>
    <message>
        <source>Mute notifications</source>
        <translation>Mute notifications</translation>
    </message>
    <message>
        <source>My keys</source>
        <translation>My keys</translation>
    </message>
    <message>
        <source>New MCP key</source>
        <translation>New MCP key</translation>
    </message>
    <message>
        <source>No MCP keys yet</source>
        <translation>No MCP keys yet</translation>
    </message>
    <message>
        <source>No agent activity yet</source>
        <translation>No agent activity yet</translation>
    </message>
    <message>
        <source>No event sources yet</source>
        <translation>No event sources yet</translation>
    </message>
    <message>
        <source>No events for these filters</source>
        <translation>No events for these filters</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Notify on escalation</source>
        <translation>Notify on escalation</translation>
    </message>
    <message>
        <source>Notify on recovery</source>
        <translation>Notify on recovery</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Open link</translation>
    </message>
    <message>
        <source>Permission preset</source>
        <translation>Permission preset</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Projects and connections</source>
        <translation>Projects and connections</translation>
    </message>
    <message>
        <source>Read attachments and diagnostic reports</source>
        <translation>Read attachments and diagnostic reports</translation>
    </message>
    <message>
        <source>Read conversations and customer data</source>
        <translation>Read conversations and customer data</translation>
    </message>
    <message>
        <source>Received in 24 hours</source>
        <translation>Received in 24 hours</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Replace key</source>
        <translation>Replace key</translation>
    </message>
    <message>
        <source>Replace the source key?</source>
        <translation>Replace the source key?</translation>
    </message>
    <message>
        <source>Requires attention</source>
        <translation>Requires attention</translation>
    </message>
    <message>
        <source>Revoke MCP key</source>
        <translation>Revoke MCP key</translation>
    </message>
    <message>
        <source>Revoke key</source>
        <translation>Revoke key</translation>
    </message>
    <message>
        <source>Revoke the source key?</source>
        <translation>Revoke the source key?</translation>
    </message>
    <message>
        <source>Revoked</source>
        <translation>Revoked</translation>
    </message>
    <message>
        <source>Routing, groups and access</source>
        <translation>Routing, groups and access</translation>
    </message>
    <message>
        <source>Save this key now</source>
        <translation>Save this key now</translation>
    </message>
    <message>
        <source>Save this source key now</source>
        <translation>Save this source key now</translation>
    </message>
    <message>
        <source>Scenarios and reply templates</source>
        <translation>Scenarios and reply templates</translation>
    </message>
    <message>
        <source>Select an event source</source>
        <translation>Select an event source</translation>
    </message>
    <message>
        <source>Select operator</source>
        <translation>Select operator</translation>
    </message>
    <message>
        <source>Select project</source>
        <translation>Select project</translation>
    </message>
    <message>
        <source>Send replies to customers</source>
        <translation>Send replies to customers</translation>
    </message>
    <message>
        <source>Send test event</source>
        <translation>Send test event</translation>
    </message>
    <message>
        <source>Sending action…</source>
        <translation>Sending action…</translation>
    </message>
    <message>
        <source>Sending permission is granted separately. Reading reports does not send anything to customers.</source>
        <translation>Sending permission is granted separately. Reading reports does not send anything to customers.</translation>
    </message>
    <message>
        <source>Show activity</source>
        <translation>Show activity</translation>
    </message>
    <message>
        <source>Since</source>
        <translation>Since</translation>
    </message>
    <message>
        <source>Source name</source>
        <translation>Source name</translation>
    </message>
    <message>
        <source>Source settings</source>
        <translation>Source settings</translation>
    </message>
    <message>
        <source>The agent will immediately lose access through this key.</source>
        <translation>The agent will immediately lose access through this key.</translation>
    </message>
    <message>
        <source>The key is bound to your account and workspace. Agents can only access data allowed to you.</source>
        <translation>The key is bound to your account and workspace. Agents can only access data allowed to you.</translation>
    </message>
    <message>
        <source>This action will be sent to the source system.</source>
        <translation>This action will be sent to the source system.</translation>
    </message>
    <message>
        <source>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</source>
        <translation>This key is shown once. Keep it in your agent settings and do not share it in chats or source code.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Unread</translation>
    </message>
    <message>
        <source>Usage example</source>
        <translation>Usage example</translation>
    </message>
    <message>
        <source>Visible to groups</source>
        <translation>Visible to groups</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Webhook signing secret</source>
        <translation>Webhook signing secret</translation>
    </message>
    <message>
        <source>What the agent can do</source>
        <translation>What the agent can do</translation>
    </message>
    <message>
        <source>Workspace keys</source>
        <translation>Workspace keys</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 days</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>365 days</source>
        <translation>365 days</translation>
    </message>
    <message>
        <source>Remote screen</source>
        <translation>Remote screen</translation>
    </message>
    <message>
        <source>Custom domain</source>
        <translation>Custom domain</translation>
    </message>
    <message>
        <source>Use your own support address. The standard Quorvia link will keep working.</source>
        <translation>Use your own support address. The standard Quorvia link will keep working.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Save the help center before connecting a domain</source>
        <translation>Save the help center before connecting a domain</translation>
    </message>
    <message>
        <source>Connect domain</source>
        <translation>Connect domain</translation>
    </message>
    <message>
        <source>Check DNS</source>
        <translation>Check DNS</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Setting up HTTPS</source>
        <translation>Setting up HTTPS</translation>
    </message>
    <message>
        <source>HTTPS needs attention</source>
        <translation>HTTPS needs attention</translation>
    </message>
    <message>
        <source>Waiting for DNS</source>
        <translation>Waiting for DNS</translation>
    </message>
    <message>
        <source>Could not check custom domain</source>
        <translation>Could not check custom domain</translation>
    </message>
    <message>
        <source>The verification TXT record was not found.</source>
        <translation>The verification TXT record was not found.</translation>
    </message>
    <message>
        <source>The domain does not point to Quorvia yet.</source>
        <translation>The domain does not point to Quorvia yet.</translation>
    </message>
    <message>
        <source>This domain is already connected to another help center</source>
        <translation>This domain is already connected to another help center</translation>
    </message>
    <message>
        <source>Could not issue HTTPS yet. Check DNS and retry.</source>
        <translation>Could not issue HTTPS yet. Check DNS and retry.</translation>
    </message>
    <message>
        <source>HTTPS setup needs attention. Retry or contact support.</source>
        <translation>HTTPS setup needs attention. Retry or contact support.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Open help center</source>
        <translation>Open help center</translation>
    </message>
    <message>
        <source>Publish the help center to make this address available.</source>
        <translation>Publish the help center to make this address available.</translation>
    </message>
    <message>
        <source>Add these DNS records at your domain provider. Keep both records after connection.</source>
        <translation>Add these DNS records at your domain provider. Keep both records after connection.</translation>
    </message>
    <message>
        <source>Copy value</source>
        <translation>Copy value</translation>
    </message>
    <message>
        <source>HTTPS is set up and renewed automatically after DNS verification.</source>
        <translation>HTTPS is set up and renewed automatically after DNS verification.</translation>
    </message>
    <message>
        <source>Disconnect custom domain?</source>
        <translation>Disconnect custom domain?</translation>
    </message>
    <message>
        <source>The standard Quorvia address and all articles will remain available.</source>
        <translation>The standard Quorvia address and all articles will remain available.</translation>
    </message>
    <message>
        <source>Logo and privacy policy addresses must start with https://</source>
        <translation>Logo and privacy policy addresses must start with https://</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Published</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message>
        <source>Save your draft before leaving.</source>
        <translation>Save your draft before leaving.</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Save draft</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Publish</translation>
    </message>
    <message>
        <source>Unpublish</source>
        <translation>Unpublish</translation>
    </message>
    <message>
        <source>Changes stay private until you publish.</source>
        <translation>Changes stay private until you publish.</translation>
    </message>
    <message>
        <source>Published version</source>
        <translation>Published version</translation>
    </message>
    <message>
        <source>Public address</source>
        <translation>Public address</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Brand name</translation>
    </message>
    <message>
        <source>Website URL</source>
        <translation>Website URL</translation>
    </message>
    <message>
        <source>Logo URL</source>
        <translation>Logo URL</translation>
    </message>
    <message>
        <source>Privacy policy URL</source>
        <translation>Privacy policy URL</translation>
    </message>
    <message>
        <source>Primary color</source>
        <translation>Primary color</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Accent color</translation>
    </message>
    <message>
        <source>Use HTTPS links</source>
        <translation>Use HTTPS links</translation>
    </message>
    <message>
        <source>Fallback language</source>
        <translation>Fallback language</translation>
    </message>
    <message>
        <source>Show support chat</source>
        <translation>Show support chat</translation>
    </message>
    <message>
        <source>The center chat uses this project’s scenarios and operator access.</source>
        <translation>The center chat uses this project’s scenarios and operator access.</translation>
    </message>
    <message>
        <source>Content language</source>
        <translation>Content language</translation>
    </message>
    <message>
        <source>Missing translations use the fallback language.</source>
        <translation>Missing translations use the fallback language.</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>Page title</translation>
    </message>
    <message>
        <source>Chat greeting</source>
        <translation>Chat greeting</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Topics</translation>
    </message>
    <message>
        <source>Topic title</source>
        <translation>Topic title</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>Add topic</source>
        <translation>Add topic</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>No topic</source>
        <translation>No topic</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Plain text. HTTPS links are clickable.</source>
        <translation>Plain text. HTTPS links are clickable.</translation>
    </message>
    <message>
        <source>Add FAQ</source>
        <translation>Add FAQ</translation>
    </message>
    <message>
        <source>Add article</source>
        <translation>Add article</translation>
    </message>
    <message>
        <source>Service notifications outside the support queue</source>
        <translation>Service notifications outside the support queue</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Select a mailbox to manage its rules</source>
        <translation>Select a mailbox to manage its rules</translation>
    </message>
    <message>
        <source>Search mail</source>
        <translation>Search mail</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Incoming</translation>
    </message>
    <message>
        <source>No service mail here yet.</source>
        <translation>No service mail here yet.</translation>
    </message>
    <message>
        <source>Select a letter to read.</source>
        <translation>Select a letter to read.</translation>
    </message>
    <message>
        <source>Create conversation</source>
        <translation>Create conversation</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Unarchive</translation>
    </message>
    <message>
        <source>New threads from this sender will still go to service mail under the current address type or rule.</source>
        <translation>New threads from this sender will still go to service mail under the current address type or rule.</translation>
    </message>
    <message>
        <source>Mail rules</source>
        <translation>Mail rules</translation>
    </message>
    <message>
        <source>No operator assignment or support notifications.</source>
        <translation>No operator assignment or support notifications.</translation>
    </message>
    <message>
        <source>This thread will enter the support queue. New replies in this thread will remain support messages.</source>
        <translation>This thread will enter the support queue. New replies in this thread will remain support messages.</translation>
    </message>
    <message>
        <source>All mailboxes</source>
        <translation>All mailboxes</translation>
    </message>
    <message>
        <source>Matching new mail goes to service mail. Existing threads keep their type.</source>
        <translation>Matching new mail goes to service mail. Existing threads keep their type.</translation>
    </message>
    <message>
        <source>If the sender matches</source>
        <translation>If the sender matches</translation>
    </message>
    <message>
        <source>Exact address</source>
        <translation>Exact address</translation>
    </message>
    <message>
        <source>Sender domain</source>
        <translation>Sender domain</translation>
    </message>
    <message>
        <source>Action: send to service mail</source>
        <translation>Action: send to service mail</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Save rule</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Delete rule</translation>
    </message>
    <message>
        <source>Customer screen</source>
        <translation>Customer screen</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Reduce view</source>
        <translation>Reduce view</translation>
    </message>
    <message>
        <source>Expand view</source>
        <translation>Expand view</translation>
    </message>
    <message>
        <source>Stop assistance</source>
        <translation>Stop assistance</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>Waiting for customer permission</source>
        <translation>Waiting for customer permission</translation>
    </message>
    <message>
        <source>Connecting screen sharing…</source>
        <translation>Connecting screen sharing…</translation>
    </message>
    <message>
        <source>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</source>
        <translation>Click the screen to use the mouse and keyboard. The customer can stop assistance at any time.</translation>
    </message>
    <message>
        <source>Screen viewing only. No recording or remote control.</source>
        <translation>Screen viewing only. No recording or remote control.</translation>
    </message>
    <message>
        <source>Show screen</source>
        <translation>Show screen</translation>
    </message>
    <message>
        <source>Ask the customer for the code shown in Quorvia Support.</source>
        <translation>Ask the customer for the code shown in Quorvia Support.</translation>
    </message>
    <message>
        <source>Connection code</source>
        <translation>Connection code</translation>
    </message>
    <message>
        <source>Invitation sent</source>
        <translation>Invitation sent</translation>
    </message>
    <message>
        <source>Offer assistance in chat</source>
        <translation>Offer assistance in chat</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Could not request screen sharing</source>
        <translation>Could not request screen sharing</translation>
    </message>
    <message>
        <source>Screen sharing stopped</source>
        <translation>Screen sharing stopped</translation>
    </message>
    <message>
        <source>Screen sharing connection lost</source>
        <translation>Screen sharing connection lost</translation>
    </message>
    <message>
        <source>Screen sharing unavailable</source>
        <translation>Screen sharing unavailable</translation>
    </message>
    <message>
        <source>Remote assistance unavailable</source>
        <translation>Remote assistance unavailable</translation>
    </message>
    <message>
        <source>Play video</source>
        <translation>Play video</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Fullscreen</translation>
    </message>
    <message>
        <source>Playback position</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>Video playback is unavailable on this computer</source>
        <translation>Video playback is unavailable on this computer</translation>
    </message>
    <message>
        <source>The service cannot be reached. Check your connection and try again.</source>
        <translation>The service cannot be reached. Check your connection and try again.</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Check connection</translation>
    </message>
</context>
</TS>
