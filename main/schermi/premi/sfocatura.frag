#version 440
// A Gaussian blur of deviation `raggio` / 2 points in one pass: 7 × 7 taps spread over
// three deviations each way. `passo` is one point in texture coordinates.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float raggio;
    vec2 passo;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    float sigma = max(raggio * 0.5, 0.001);
    // Taps at -3…3 steps of one deviation: weights of a Gaussian at whole deviations.
    vec4 somma = vec4(0.0);
    float pesi = 0.0;
    for (int i = -3; i <= 3; ++i) {
        for (int j = -3; j <= 3; ++j) {
            float p = exp(-0.5 * float(i * i + j * j));
            somma += p * texture(source, qt_TexCoord0 + vec2(float(i), float(j)) * sigma * passo);
            pesi += p;
        }
    }
    fragColor = somma / pesi * qt_Opacity;
}
