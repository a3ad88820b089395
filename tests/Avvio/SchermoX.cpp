/*
 * Asks the X server directly, over a connection of its own opened for each call, so the answers
 * don't depend on the toolkit's idea of its windows. Window lookup walks the root's children and
 * matches title and process; colour and click work in root coordinates, so a point inside the
 * returned rectangle can be passed to either. A server that cannot be opened gives an empty result
 * or false.
 */
#include "SchermoX.h"

#include <dlfcn.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Owns the connection for one call, closing it on every return path; `d` is null when no server
// answers.
struct Schermo {
    Display* d = XOpenDisplay(nullptr);
    ~Schermo() {
        if (d) XCloseDisplay(d);
    }
};

std::optional<long> pidDi(Display* d, Window w) {
    // With True the atom is not created: if no client has ever named it, no window can carry a
    // pid.
    const Atom a = XInternAtom(d, "_NET_WM_PID", True);
    if (a == 0) return std::nullopt;
    Atom tipo;
    int formato;
    unsigned long n, resto;
    unsigned char* dati = nullptr;
    if (XGetWindowProperty(d, w, a, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n, &resto, &dati) != 0 || !dati)
        return std::nullopt;
    std::optional<long> pid;
    // Xlib hands back format 32 items as longs, even where a long has 64 bits.
    if (n == 1 && formato == 32) pid = *reinterpret_cast<long*>(dati);
    XFree(dati);
    return pid;
}

}  // namespace

std::optional<QRect> SchermoX::finestra(qint64 pid, const QString& titolo) {
    Schermo s;
    if (!s.d) return std::nullopt;
    Window radice, genitore;
    Window* figli = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(s.d, DefaultRootWindow(s.d), &radice, &genitore, &figli, &n)) return std::nullopt;
    std::optional<QRect> trovata;
    // Only direct children of the root are examined, and the first match ends the search.
    for (unsigned int i = 0; i < n && !trovata; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(s.d, figli[i], &a) || a.map_state != IsViewable) continue;
        char* nome = nullptr;
        const bool titolata = XFetchName(s.d, figli[i], &nome) && nome && QString::fromUtf8(nome) == titolo;
        if (nome) XFree(nome);
        // A window without a pid gives an empty optional, which equals no number, so it is
        // skipped.
        if (!titolata || pidDi(s.d, figli[i]) != pid) continue;
        int x = 0, y = 0;
        Window figlio;
        XTranslateCoordinates(s.d, figli[i], radice, 0, 0, &x, &y, &figlio);
        trovata = QRect(x, y, a.width, a.height);
    }
    if (figli) XFree(figli);
    return trovata;
}

std::optional<QColor> SchermoX::colore(QPoint punto) {
    Schermo s;
    if (!s.d) return std::nullopt;
    XImage* img = XGetImage(s.d, DefaultRootWindow(s.d), punto.x(), punto.y(), 1, 1, AllPlanes, ZPixmap);
    if (!img) return std::nullopt;
    // For example, 0x1f3d2e splits into 31, 61 and 46.
    const unsigned long p = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    // The 24-bit visual of Xvfb: 8 bits each of red, green and blue.
    return QColor(int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff));
}

bool SchermoX::clic(QPoint punto) {
    using Movimento = int (*)(Display*, int, int, int, unsigned long);
    using Tasto = int (*)(Display*, unsigned int, Bool, unsigned long);
    // Loaded once and kept for later calls; a failed load is remembered too.
    static void* libreria = dlopen("libXtst.so.6", RTLD_NOW);
    if (!libreria) return false;
    const auto muovi = reinterpret_cast<Movimento>(dlsym(libreria, "XTestFakeMotionEvent"));
    const auto premi = reinterpret_cast<Tasto>(dlsym(libreria, "XTestFakeButtonEvent"));
    if (!muovi || !premi) return false;
    Schermo s;
    if (!s.d) return false;
    muovi(s.d, -1, punto.x(), punto.y(), 0);
    premi(s.d, 1, True, 0);
    premi(s.d, 1, False, 0);
    // Waits until the server has processed the motion, press and release.
    XSync(s.d, False);
    return true;
}
