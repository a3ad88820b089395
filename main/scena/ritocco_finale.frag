// The match camera's finish, in one pass over the frame: the exposure offset (in stops)
// and the darkened corners scale the light, the glow adds to it. The scene arrives as
// sRGB; a plain scale is done on the encoded colour (as a power law would), and only
// where the glow adds light is the colour taken to linear light and back.
vec3 lineare(vec3 c)
{
    c = max(c, vec3(0.0));
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}

vec3 srgb(vec3 c)
{
    c = max(c, vec3(0.0));
    return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}

void MAIN()
{
    vec4 scena = texture(INPUT, INPUT_UV);
    // 0 at the centre, 1 in the corners; the power widens the darkened band.
    float r = clamp(length(INPUT_UV - vec2(0.5)) * 1.41421356, 0.0, 1.0);
    float f = guadagno * (1.0 - vignettatura * pow(r, 2.0 / max(potenzaVignetta, 0.05)));
    vec3 c = scena.rgb * pow(f, 1.0 / 2.2);
    if (intensitaBagliore > 0.0) {
        vec3 b = intensitaBagliore * texture(bagliore, INPUT_UV).rgb;
        if (b.r + b.g + b.b > 1e-4)
            c = srgb((lineare(scena.rgb) + b) * f);
    }
    FRAGCOLOR = vec4(clamp(c, 0.0, 1.0), scena.a);
}
