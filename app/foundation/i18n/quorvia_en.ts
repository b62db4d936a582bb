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
        <source>AI agents · MCP</source>
        <translation>AI agents · MCP</translation>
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
        <source>Active</source>
        <translation>Active</translation>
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
</context>
</TS>
