VARYING vec3 vNormale;
VARYING vec3 vPunto;
VARYING vec2 vUV;

// A table surface lit in a few operations, for a software rasteriser: the spot light
// (Lambert diffuse, a GGX highlight, a varnish layer), the
// environment's light as one steady colour in place of the light probe's lookups, and
// the match camera's exposure and darkened corners.
vec3 lineare(vec3 c)
{
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 srgb(vec3 c)
{
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    return 0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3;
}

// The highlight's spread (GGX distribution with α = roughness², times the usual quarter
// of the visibility term), so that rough cloth stays dull and varnish shines.
float lobo(float nh, float ruvido)
{
    float a = max(ruvido * ruvido, 0.02);
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return 0.25 * a2 / (3.14159265 * d * d);
}

void MAIN()
{
    vec4 base = colore;
    if (conMappa) {
        vec4 t = texture(mappa, vUV * scala);
        base *= vec4(lineare(t.rgb), t.a);
    }
    vec3 n = normalize(vNormale);
    vec3 v = normalize(CAMERA_POSITION - vPunto);
    vec3 l = normalize(posizioneSpot - vPunto);
    vec3 h = normalize(l + v);
    float nl = max(dot(n, l), 0.0);
    float nh = max(dot(n, h), 0.0);
    float cono = smoothstep(cosEsterno, cosInterno, dot(-l, direzioneSpot));
    vec3 luce = coloreSpot.rgb * (forzaSpot * cono);

    vec3 f0 = mix(vec3(0.04), base.rgb, metallo);
    vec3 diffuso = base.rgb * (1.0 - metallo);
    vec3 c = diffuso * (luce * nl + ambiente + luceAmbiente.rgb);
    c += (luce * nl * lobo(nh, ruvidezza) + ambiente) * f0;
    c += vernice * 0.04 * (luce * nl * lobo(nh, ruvidezzaVernice) + ambiente);
    c += emissione;
    // The match camera's exposure and darkened corners: with the camera's vignetting
    // power of 0.7 the darkening grows as r^(2 / 0.7), close to r^3 (r is 0 at the
    // centre, 1 in a corner), which costs no power function.
    c *= guadagno;
    if (vignettatura > 0.0) {
        vec2 d = (FRAGCOORD.xy - origine) / max(dimensione, vec2(1.0)) - vec2(0.5);
        float r2 = min(2.0 * dot(d, d), 1.0);
        c *= 1.0 - vignettatura * r2 * sqrt(r2);
    }
    FRAGCOLOR = vec4(srgb(max(c, vec3(0.0))), 1.0);
}
