#version 440
// The picture cut to a rounded rectangle of corner radius `raggio` points filling it,
// its edge smoothed over one point. `dimensione` is the item's size in points.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 dimensione;
    float raggio;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = qt_TexCoord0 * dimensione;
    vec2 q = abs(p - 0.5 * dimensione) - (0.5 * dimensione - vec2(raggio));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - raggio;
    fragColor = texture(source, qt_TexCoord0) * clamp(0.5 - d, 0.0, 1.0) * qt_Opacity;
}
