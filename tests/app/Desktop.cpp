/*
 * Starts a virtual X server for a test and acts as the user of the game's window on it, partly
 * through xdotool and partly through Xlib. The constructor sets this process's environment, which
 * children inherit when they start, so a Desktop must exist before the game does.
 */
#include "tests/app/Desktop.h"

#include "platform/base/Text.h"

#include <X11/Xlib.h>
#include <csignal>

using namespace Platform;

namespace {

std::unique_ptr<Display, int (*)(Display*)> Connect()
{
    if (Display* display = XOpenDisplay(nullptr))
        return {display, XCloseDisplay};
    throw std::runtime_error("The X server does not answer");
}

} // namespace

Desktop::Desktop()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1400x1100x24", "-nolisten", "tcp", "-noreset"})
{
    // The server picks a free display number and prints it once it is ready, so the newline means
    // that the number is whole: 99 and a newline become ":99".
    if (!_server.Prints("\n"))
        throw std::runtime_error("Xvfb did not start: " + _server.Errors());
    setenv("DISPLAY", (':' + Text::Trim(_server.Output())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
}

Desktop::~Desktop()
{
    _server.Signal(SIGTERM);
    _server.Wait();
}

unsigned long Desktop::GameWindow() const
{
    Process search({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmor$"});
    search.Wait();
    return std::stoul(search.Output());
}

void Desktop::Do(std::string_view commands) const
{
    Process xdotool(Text::Split("xdotool " + Text::Replace(commands, "%w", std::to_string(GameWindow())), ' '));
    if (xdotool.Wait() != 0)
        throw std::runtime_error("xdotool failed: " + xdotool.Errors());
}

void Desktop::TakeFocusAway() const
{
    // The connection closes at the end of this statement, which also sends the buffered request.
    XSetInputFocus(Connect().get(), None, RevertToNone, CurrentTime);
}

void Desktop::CloseWindow() const
{
    const auto display = Connect();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = GameWindow();
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), event.xclient.window, False, NoEventMask, &event);
}
