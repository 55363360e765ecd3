#include "noise.glsllib"

VARYING vec2 vUV;
VARYING float vAlpha;
VARYING float vGlow;

void MAIN()
{
    if (cardOutside(vUV) || vAlpha <= 0.003)
        discard;
    vec4 base = texture(mapInput, vUV);
    vec4 over = texture(overlayInput, vUV);
    vec3 color = mix(base.rgb, over.rgb, over.a * overlayAlpha) * 0.95;
    // Vaporising pieces bleach into a cold glow.
    color = mix(color, vec3(0.75, 0.95, 1.0) * 1.6, vGlow * 0.8);
    FRAGCOLOR = vec4(color, vAlpha);
}
