// Bright parts of the frame, a quarter of its size: the scene arrives encoded as sRGB
// (values above 1 kept by the half-float target); what stands above the threshold in
// linear light goes on to the glow.
vec3 lineare(vec3 c)
{
    c = max(c, vec3(0.0));
    return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(vec3(0.04045), c));
}

void MAIN()
{
    vec2 passo = 1.0 / INPUT_SIZE;
    vec3 c = lineare(texture(INPUT, INPUT_UV + vec2(-passo.x, -passo.y)).rgb)
           + lineare(texture(INPUT, INPUT_UV + vec2(passo.x, -passo.y)).rgb)
           + lineare(texture(INPUT, INPUT_UV + vec2(-passo.x, passo.y)).rgb)
           + lineare(texture(INPUT, INPUT_UV + vec2(passo.x, passo.y)).rgb);
    c *= 0.25;
    float luce = dot(c, vec3(0.2126, 0.7152, 0.0722));
    FRAGCOLOR = vec4(c * (max(luce - soglia, 0.0) / max(luce, 1e-4)), 1.0);
}
