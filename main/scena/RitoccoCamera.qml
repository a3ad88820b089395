import QtQuick
import QtQuick3D

// The match camera's post-processing: a glow around what is brighter than the threshold
// (worked out at a quarter of the frame's size), the exposure offset and the darkened
// corners, finished in one pass over the frame.
Effect {
    id: ritocco
    /// Glow: strength, linear-light threshold and blur radius in pixels of the frame.
    property real intensitaBagliore: 0.25
    property real soglia: 1.6
    property real raggioBagliore: 8
    /// Corners: how dark, and how far in the darkening reaches.
    property real vignettatura: 0.1
    property real potenzaVignetta: 0.7
    /// Exposure offset in stops.
    property real esposizione: 0
    readonly property real guadagno: Math.pow(2, esposizione)

    // At a quarter of the size the blur's reach (nine texels across) is about 8 px of
    // the frame; a wider radius spreads the taps.
    readonly property real passoSfocatura: Math.max(raggioBagliore / 8, 0.25)
    // Set by each blur pass: its direction and spacing in texels.
    property vector2d verso: Qt.vector2d(1, 0)
    // The blurred glow as the last pass reads it (bound to the small buffer there).
    property TextureInput bagliore: TextureInput {}

    Buffer {
        id: piccolo
        name: "piccolo"
        format: Buffer.RGBA16F
        textureFilterOperation: Buffer.Linear
        textureCoordOperation: Buffer.ClampToEdge
        sizeMultiplier: 0.25
    }
    Buffer {
        id: sfocato
        name: "sfocato"
        format: Buffer.RGBA16F
        textureFilterOperation: Buffer.Linear
        textureCoordOperation: Buffer.ClampToEdge
        sizeMultiplier: 0.25
    }

    Shader { id: shSoglia; stage: Shader.Fragment; shader: "ritocco_soglia.frag" }
    Shader { id: shSfoca; stage: Shader.Fragment; shader: "ritocco_sfoca.frag" }
    Shader { id: shFinale; stage: Shader.Fragment; shader: "ritocco_finale.frag" }

    passes: intensitaBagliore > 0 ? [soglia_, orizzontale, verticale, finale] : [finale]

    Pass { id: soglia_; shaders: [shSoglia]; output: piccolo }
    Pass {
        id: orizzontale
        shaders: [shSfoca]
        output: sfocato
        commands: [BufferInput { buffer: piccolo }, SetUniformValue { target: "verso"; value: Qt.vector2d(ritocco.passoSfocatura, 0) }]
    }
    Pass {
        id: verticale
        shaders: [shSfoca]
        output: piccolo
        commands: [BufferInput { buffer: sfocato }, SetUniformValue { target: "verso"; value: Qt.vector2d(0, ritocco.passoSfocatura) }]
    }
    Pass {
        id: finale
        shaders: [shFinale]
        commands: [BufferInput { buffer: piccolo; sampler: "bagliore" }]
    }
}
