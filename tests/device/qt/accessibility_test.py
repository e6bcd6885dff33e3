#!/usr/bin/python3
# The emulator's phone screen as a screen reader and a switch find it, through
# the real accessibility bus: a private X server (Xvfb), a private session bus
# with the AT-SPI bus launcher on it, and the tervalo binary on the example
# lists. Fails when any of them can't start.
#   accessibility_test.py TERVALO EXAMPLE_DATA

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TERVALO, EXAMPLE_DATA = sys.argv[1], sys.argv[2]
# Seconds for each start and step: far above what one takes, for a machine under load.
LIMIT = 30
started = []


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def start(command, env, **options):
    process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, **options)
    started.append(process)
    return process


def read_line(stream, limit, what):
    ready, _, _ = select.select([stream], [], [], limit)
    line = os.read(stream.fileno(), 4096).decode().strip() if ready else ""
    if not line:
        fail(what + " did not start")
    return line


def start_x_server(env, folder):
    """A private Xvfb's display number. A server that another one starting at the
    same moment beat to its number ends at once; the next try takes another."""
    log_path = os.path.join(folder, "Xvfb.log")
    for _ in range(5):
        with open(log_path, "w") as log:
            xvfb = start(["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"], env,
                         stdout=subprocess.PIPE, stderr=log)
        ready, _, _ = select.select([xvfb.stdout], [], [], LIMIT)
        number = os.read(xvfb.stdout.fileno(), 4096).decode().strip() if ready else ""
        if number:
            return number
        xvfb.kill()
        xvfb.wait()
    with open(log_path) as log:
        fail("Xvfb did not start; it said:\n" + log.read()[-2000:])


def wait_for(condition, limit, what):
    """Polls `condition`, taking the bus's events meanwhile, for `limit` seconds.
    `what` is the failure's message, or a callable that says it as things stand then."""
    from gi.repository import GLib
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        while GLib.MainContext.default().iteration(False):
            pass
        time.sleep(0.05)
    fail(what() if callable(what) else what)


def walk(node):
    """The node and everything under it, as it stands; a part that goes meanwhile is left out."""
    from gi.repository import GLib
    try:
        node.name, node.getRoleName()
        children = [node.getChildAtIndex(index) for index in range(node.childCount)]
    except GLib.GError:
        return
    yield node
    for child in children:
        if child is not None:
            yield from walk(child)


def main(folder):
    data = os.path.join(folder, "data")
    shutil.copytree(EXAMPLE_DATA, data)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY")}
    env.update(XDG_RUNTIME_DIR=runtime, TERVALO_RUNTIME_DIR=os.path.join(folder, "tervalo-runtime"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", NO_AT_BRIDGE="0")

    env["DISPLAY"] = ":" + start_x_server(env, folder)
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                 "--address=unix:path=" + os.path.join(folder, "bus")], env,
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout, LIMIT, "the session bus")
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env, stderr=subprocess.DEVNULL)

    def a11y_bus_up():
        asked = subprocess.run(["gdbus", "call", "--session", "-d", "org.a11y.Bus", "-o", "/org/a11y/bus",
                                "-m", "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True)
        return asked.returncode == 0
    wait_for(a11y_bus_up, LIMIT, "the accessibility bus did not start")

    os.environ.update(env)
    import pyatspi  # after the environment names the private buses
    # The registry, started by the bus on first use, is up before the program looks for it.
    wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, LIMIT, "the accessibility registry did not start")

    start([TERVALO, "--data-dir", data, "--contacts", "none", "--show"], env,
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "Tervalo":
                return app
        return None
    app = wait_for(application, LIMIT, "Tervalo is not on the accessibility bus")

    def screen():
        for node in walk(app):
            if node.name == "Phone screen":
                return node
        return None
    phone = wait_for(screen, LIMIT, "no phone screen in the tree")

    def find(role, name, under=None):
        for node in walk(under or phone):
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def press(role, name, under=None):
        node = wait_for(lambda: find(role, name, under), LIMIT, "no %s %r" % (role, name))
        action = node.queryAction()
        if action.getName(0).lower() != "press":
            fail("%s %r offers %r, not press" % (role, name, action.getName(0)))
        action.doAction(0)

    wait_for(lambda: find("push button", "Tervalo"), LIMIT, "the tray icon is not a button named Tervalo")
    lines = wait_for(lambda: [n.queryText().getText(0, -1) for n in walk(phone) if n.getRoleName() == "label"
                              and n.name.split(":")[0] in ("Auto response", "Auto reject", "Delay", "Mode")]
                     if len([n for n in walk(phone) if n.getRoleName() == "label"]) >= 4 else None,
                     10, "the status lines are not labels")
    expected = ["Auto response: 1 number(s)", "Auto reject: 1 number(s)", "Delay: 1500 ms", "Mode: Auto  response"]
    if sorted(lines) != sorted(expected):
        fail("the status lines read %r" % lines)

    heard = []

    def hear(event):
        try:
            heard.append((event.type, event.source.name))
        except Exception:  # an element gone meanwhile
            pass
    pyatspi.Registry.registerEventListener(hear, "object:state-changed:focused", "object:text-changed")

    def announced(kind, name, what):
        wait_for(lambda: any(k.startswith(kind) and n == name for k, n in heard), LIMIT, what + " was not announced")

    press("menu item", "Options")
    press("menu item", "Auto response list")
    dialog = wait_for(lambda: find("dialog", "Tervalo list"), LIMIT, "the list dialog did not open")
    press("push button", "Add", dialog)
    entry = wait_for(lambda: find("dialog", "Enter mobile number"), LIMIT, "the number entry did not open")
    field = wait_for(lambda: find("text", "Enter mobile number", entry), LIMIT, "no number field named by its dialog")
    announced("object:state-changed:focused", "Enter mobile number", "the focus on the number field")
    if "EditableText" not in pyatspi.listInterfaces(field):
        fail("the number field offers %r" % pyatspi.listInterfaces(field))
    field.queryEditableText().insertText(0, "60a0-11", 7)
    wait_for(lambda: field.queryText().getText(0, -1) == "60011", LIMIT,
             lambda: "the number field reads %r, not the digits alone" % field.queryText().getText(0, -1))
    announced("object:text-changed:insert", "Enter mobile number", "the typed digits")
    field.queryEditableText().deleteText(3, 5)
    wait_for(lambda: field.queryText().getText(0, -1) == "600", LIMIT, "the deletion did not go through")
    if not field.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the number field is not focused")

    # Every control of every dialog has a role and a name.
    walked = 0
    for dialog in [n for n in walk(phone) if n.getRoleName() == "dialog"]:
        for node in walk(dialog):
            walked += 1
            if node.getRoleName() in ("unknown", "invalid") or not node.name:
                fail("%s %r in %r has no role or no name" % (node.getRoleName(), node.name, dialog.name))
    if walked < 8:
        fail("only %d elements in the dialogs" % walked)
    print("walked %d elements of the dialogs" % walked)


try:
    with tempfile.TemporaryDirectory() as folder:
        try:
            main(folder)
        finally:
            for process in reversed(started):
                if process.poll() is None:
                    process.send_signal(signal.SIGTERM)
                    try:
                        process.wait(10)
                    except subprocess.TimeoutExpired:
                        process.kill()
                        process.wait()
except SystemExit:
    raise
print("passed")
