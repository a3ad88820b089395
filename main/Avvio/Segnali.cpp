/*
 * Carries a termination signal from its handler into Qt's event loop as one byte through a socket
 * pair. The descriptors are file-wide because a handler gets no object to work with. The
 * constructor makes the pair before it installs the handlers, and the destructor restores the
 * default actions before it closes the pair, so the handler has an open descriptor to write to.
 */
#include "Segnali.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_tubo[2] = {-1, -1};

// Async-signal-safe: one write, errno kept for the code the signal interrupted.
void gestore(int segnale) {
    const int errnoPrima = errno;
    const char c = static_cast<char>(segnale);
    [[maybe_unused]] const ssize_t n = ::write(g_tubo[1], &c, 1);
    errno = errnoPrima;
}

void predefinito() {
    struct sigaction a{};
    a.sa_handler = SIG_DFL;
    sigemptyset(&a.sa_mask);
    sigaction(SIGTERM, &a, nullptr);
    sigaction(SIGINT, &a, nullptr);
}

}  // namespace

Segnali::Segnali(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_tubo) != 0) {
        std::perror("Brontavia: segnali");
        return;
    }
    // A full pipe must never block the handler.
    ::fcntl(g_tubo[1], F_SETFL, ::fcntl(g_tubo[1], F_GETFL) | O_NONBLOCK);
    ::fcntl(g_tubo[0], F_SETFL, ::fcntl(g_tubo[0], F_GETFL) | O_NONBLOCK);
    m_notificatore = new QSocketNotifier(g_tubo[0], QSocketNotifier::Read, this);
    connect(m_notificatore, &QSocketNotifier::activated, this, &Segnali::leggi);

    struct sigaction a{};
    a.sa_handler = gestore;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &a, nullptr);
    sigaction(SIGINT, &a, nullptr);
}

Segnali::~Segnali() {
    // Still -1 when the pair could not be made: no handler was installed then either.
    if (g_tubo[0] < 0) return;
    predefinito();
    delete m_notificatore;
    ::close(g_tubo[0]);
    ::close(g_tubo[1]);
    g_tubo[0] = g_tubo[1] = -1;
}

void Segnali::leggi() {
    char buf[16];
    int ultimo = 0;
    ssize_t n;
    while ((n = ::read(g_tubo[0], buf, sizeof buf)) > 0) ultimo = buf[n - 1];
    // The loop empties the socket, so waiting signals merge into one `termina` with the last
    // number: SIGINT (2) followed by SIGTERM (15) emits 15.
    if (ultimo == 0) return;
    predefinito();
    emit termina(ultimo);
}
