VARYING vec2 vUV;
VARYING vec3 vLight;
VARYING float vHighlight;

void MAIN()
{
    vec4 base = plainSide > 0.5 ? vec4(plainColor, 1.0) : texture(mapInput, vUV);
    base.a *= alpha;
    if (overlayAlpha > 0.0) {
        // The photo over the side, as if drawn after it.
        vec4 over = texture(overlayInput, vUV);
        float a = over.a * overlayAlpha;
        float both = a + base.a * (1.0 - a);
        base.rgb = both > 0.0 ? (over.rgb * a + base.rgb * base.a * (1.0 - a)) / both : base.rgb;
        base.a = both;
    }
    if (base.a < 0.003)
        discard;
    FRAGCOLOR = vec4(min(base.rgb * vLight, vec3(1.0)) + vec3(vHighlight), base.a);
}
