#pragma once
// The audio output on OpenAL Soft: twelve centred mono voices with an EFX room reverb,
// looped file players streamed with libsndfile, and an optional tape. All OpenAL work
// happens on one audio thread (or, for a loopback device rendered by hand, on the
// caller's thread); the main thread only hands it commands and never waits on it.
#include <memory>
#include <vector>

#include "Uscita.h"

namespace audio {

class UscitaOpenAL : public Uscita {
public:
    /// The computer's default audio output (`ALSOFT_DRIVERS=null` gives a silent one).
    UscitaOpenAL();
    /// A loopback device that renders only when `rendi` is called, on the caller's
    /// thread, with time counted in rendered samples: for tests and tools.
    static std::unique_ptr<UscitaOpenAL> senzaDispositivo();
    ~UscitaOpenAL() override;

    bool nastro(const std::string& percorso) override;
    void volumeGenerale(double v) override;
    void avvia(std::shared_ptr<const Tabella> tabella, std::function<void(bool, std::string)> esito) override;
    void ferma(int voce) override;
    void suona(int voce, const std::string& nome, double volume) override;
    std::unique_ptr<Lettore> apri(const std::filesystem::path& file) override;

    /// Loopback only: carries out what was asked so far and renders `fotogrammi` stereo
    /// frames at 44100 Hz (interleaved). Empty when the device did not start.
    std::vector<float> rendi(int fotogrammi);

    /// An output destroyed while its device was still opening leaves its audio thread
    /// to finish the opening and close the device on its own. Waits up to `secondi` for
    /// those threads and joins the ones done; true when none is left. The program's end
    /// waits for them too, before OpenAL goes away, but for no more than a second on a
    /// device that is still opening.
    static bool attendiChiusure(double secondi);

    struct Stato;

private:
    explicit UscitaOpenAL(bool manuale);
    std::shared_ptr<Stato> s_;
};

}  // namespace audio
