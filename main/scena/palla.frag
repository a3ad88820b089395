VARYING vec3 vNormale;
VARYING vec3 vPunto;
VARYING vec2 vUV;

// A varnished ball lit in a few operations, for a software rasteriser: the spot light
// (Lambert diffuse, the highlights of the ball and of its varnish), the environment's
// light from a matte colour for each half of the sky, its reflections looked up in a small
// copy of the environment picture (no pre-filtered light probe), and the match camera's
// exposure and darkened corners.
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

float lobo(float nh, float ruvido)
{
    float a = max(ruvido * ruvido, 0.02);
    float a2 = a * a;
    float d = nh * nh * (a2 - 1.0) + 1.0;
    return 0.25 * a2 / (3.14159265 * d * d);
}

// The environment in direction d (equirectangular, the top of the picture overhead), with
// the light probe's exposure curve; lod blurs it for a rougher surface.
vec3 ambienteIn(vec3 d, float lod)
{
    float u = atan(d.z, d.x) * 0.159154943 + 0.5;
    float v = asin(clamp(d.y, -1.0, 1.0)) * 0.318309886 + 0.5;
    vec3 c = lineare(textureLod(riflesso, vec2(u, v), lod).rgb);
    return vec3(1.0) - exp(-c * esposizioneSonda);
}

void MAIN()
{
    vec3 base = lineare(texture(mappa, vUV).rgb);
    vec3 n = normalize(vNormale);
    vec3 v = normalize(CAMERA_POSITION - vPunto);
    vec3 l = normalize(posizioneSpot - vPunto);
    vec3 h = normalize(l + v);
    float nl = max(dot(n, l), 0.0);
    float nh = max(dot(n, h), 0.0);
    float nv = max(dot(n, v), 0.0);
    float cono = smoothstep(cosEsterno, cosInterno, dot(-l, direzioneSpot));
    vec3 luce = coloreSpot.rgb * (forzaSpot * cono) * nl;

    vec3 cieloE = vec3(1.0) - exp(-cielo * esposizioneSonda);
    vec3 terraE = vec3(1.0) - exp(-terra * esposizioneSonda);
    vec3 diffusa = mix(terraE, cieloE, 0.5 + 0.5 * n.y);
    vec3 r = reflect(-v, n);
    float fresnel = pow(1.0 - nv, 5.0);
    float f = 0.04 + 0.96 * fresnel;
    // The ball under its varnish, then the varnish, which lets through what it does not
    // reflect.
    vec3 c = base * (luce + diffusa + luceAmbiente.rgb);
    c += f * (luce * lobo(nh, ruvidezza) + ambienteIn(r, 2.5));
    c = c * (1.0 - f) + f * (luce * lobo(nh, ruvidezzaVernice) + ambienteIn(r, 0.0));

    c *= guadagno;
    if (vignettatura > 0.0) {
        vec2 d = (FRAGCOORD.xy - origine) / max(dimensione, vec2(1.0)) - vec2(0.5);
        float r2 = min(2.0 * dot(d, d), 1.0);
        c *= 1.0 - vignettatura * r2 * sqrt(r2);
    }
    FRAGCOLOR = vec4(srgb(max(c, vec3(0.0))), opacita);
}
