// A physically based surface lit by the scene's lights as usual, but with the environment
// taken without a light probe, for a software rasteriser (whose pre-filtering of a probe
// costs half a minute): its light on a matte surface as one colour for each half of the
// sky, its reflections looked up in a small copy of the environment picture, blurred by
// the roughness, both added as the surface's own light.
vec3 lineare(vec3 c)
{
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 esposto(vec3 c)
{
    return vec3(1.0) - exp(-c * esposizioneSonda);
}

vec3 ambienteIn(vec3 d, float lod)
{
    float u = atan(d.z, d.x) * 0.159154943 + 0.5;
    float v = asin(clamp(d.y, -1.0, 1.0)) * 0.318309886 + 0.5;
    return esposto(lineare(textureLod(riflesso, vec2(u, v), lod).rgb));
}

void MAIN()
{
    vec4 base = colore;
    if (conMappa) {
        vec4 t = texture(mappa, UV0 * scala);
        base *= vec4(lineare(t.rgb), t.a);
    }
    BASE_COLOR = base;
    ROUGHNESS = ruvidezza;
    METALNESS = metallo;

    vec3 n = normalize(VAR_WORLD_NORMAL);
    vec3 v = normalize(CAMERA_POSITION - VAR_WORLD_POSITION);
    vec3 r = reflect(-v, n);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    vec3 f0 = mix(vec3(0.04), base.rgb, metallo);
    vec3 diffusa = mix(esposto(terra), esposto(cielo), 0.5 + 0.5 * n.y) * base.rgb * (1.0 - metallo);
    vec3 speculare = (f0 + (vec3(1.0) - f0) * fresnel) * ambienteIn(r, 6.0 * ruvidezza);
    float fv = vernice * (0.04 + 0.96 * fresnel);
    EMISSIVE_COLOR = emissione + (diffusa + speculare) * (1.0 - fv) + fv * ambienteIn(r, 6.0 * ruvidezzaVernice);
}
