#!/bin/sh
# Runs a test program inside a private D-Bus session with an unlocked GNOME
# keyring in a temporary home, so QtKeychain talks to a real Secret Service
# that holds nothing of the user's and is gone afterwards.
set -eu

if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
    QUORVIA_KEYRING_UNAVAILABLE="dbus-run-session or gnome-keyring-daemon is not installed"
    export QUORVIA_KEYRING_UNAVAILABLE
    exec "$@"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT INT TERM
mkdir -p "$home/.local/share" "$home/.config" "$home/.cache" "$home/run"
chmod 700 "$home/run"
HOME=$home
XDG_DATA_HOME=$home/.local/share
XDG_CONFIG_HOME=$home/.config
XDG_CACHE_HOME=$home/.cache
XDG_RUNTIME_DIR=$home/run
export HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR
unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL SSH_AUTH_SOCK || true
# Tells the test that the keyring it talks to is this private one.
QUORVIA_PRIVATE_KEYRING=1
export QUORVIA_PRIVATE_KEYRING

status=0
dbus-run-session -- sh -c '
    printf %s pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    exec "$@"' sh "$@" || status=$?
exit "$status"
