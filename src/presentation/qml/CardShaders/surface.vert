VARYING vec2 vUV;
VARYING vec3 vLight;
VARYING float vHighlight;

void MAIN()
{
    vUV = UV0;
    // A side is flat and the light far away: its light is worked out at the corners and
    // spread across, which spares software rendering a lighting sum for every pixel.
    // Ambient and diffuse light are added in linear light and brought back to the screen's
    // curve, so that a card facing the viewer looks as the renderer's own materials showed it;
    // a soft highlight as the card turns through the light.
    vec3 n = normalize(mat3(MODEL_MATRIX) * NORMAL);
    vec3 toLight = -normalize(lightDirection);
    float diffuse = max(dot(n, toLight), 0.0);
    vLight = pow(ambient + vec3(lightBrightness * diffuse), vec3(1.0 / 2.2));
    vec3 toEye = normalize(CAMERA_POSITION - (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz);
    vHighlight = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 24.0) * specular;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
