// Preloaded into the programs that tools/foto/scatta runs: OpenGL names its renderer
// "scheda grafica" instead of the software rasteriser it is, so the game takes a graphics
// card's path (the one its pictures are compared on) on any machine. Only the answer to
// glGetString(GL_RENDERER) changes, however the program reaches the function.
#include <dlfcn.h>
#include <cstring>

namespace {

using Funzione = void (*)();
using LeggiStringa = const unsigned char* (*)(unsigned int);
using Risolutore = Funzione (*)(const unsigned char*);

constexpr unsigned int glRenderer = 0x1F01;

LeggiStringa vera = nullptr;

const unsigned char* finta(unsigned int nome) {
    if (nome == glRenderer) return reinterpret_cast<const unsigned char*>("scheda grafica");
    return vera ? vera(nome) : nullptr;
}

Funzione sostituisci(const unsigned char* nome, Funzione f) {
    if (!f || std::strcmp(reinterpret_cast<const char*>(nome), "glGetString") != 0) return f;
    if (f != reinterpret_cast<Funzione>(&finta)) vera = reinterpret_cast<LeggiStringa>(f);
    return reinterpret_cast<Funzione>(&finta);
}

Funzione risolvi(const char* risolutore, const unsigned char* nome) {
    auto reale = reinterpret_cast<Risolutore>(dlsym(RTLD_NEXT, risolutore));
    return sostituisci(nome, reale ? reale(nome) : nullptr);
}

}  // namespace

extern "C" {
__attribute__((visibility("default"))) Funzione glXGetProcAddressARB(const unsigned char* n) {
    return risolvi("glXGetProcAddressARB", n);
}
__attribute__((visibility("default"))) Funzione glXGetProcAddress(const unsigned char* n) {
    return risolvi("glXGetProcAddress", n);
}
__attribute__((visibility("default"))) Funzione eglGetProcAddress(const char* n) {
    return risolvi("eglGetProcAddress", reinterpret_cast<const unsigned char*>(n));
}
__attribute__((visibility("default"))) const unsigned char* glGetString(unsigned int nome) {
    if (!vera) vera = reinterpret_cast<LeggiStringa>(dlsym(RTLD_NEXT, "glGetString"));
    return finta(nome);
}
}
